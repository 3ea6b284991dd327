// Repaints a stage as the window does it, and says how long that took.
#pragma once

#include "engine/display/stage.h"
#include "engine/drawing/qt_graphics.h"
#include "support/figures.h"

#include <QImage>
#include <QPainter>

namespace kelvaro::bench {

/// For a tall phone, at 640 by 1136 pixels.
class Repainter {
public:
    Repainter(const Stage& stage, QtGraphics& graphics) : stage_(stage), graphics_(graphics) {}

    /// Gives the milliseconds that the frame took.
    double show()
    {
        return millisecondsFor([this] {
            DisplayList next = stage_.displayList();
            damage_ = graphics_.damage(shown_, next);
            shown_ = std::move(next);
            QPainter painter(&pixels_);
            painter.setClipRegion(damage_);
            graphics_.paint(painter, shown_);
        });
    }

    double blit()
    {
        const QImage source = pixels_.copy();
        return millisecondsFor([&] { QPainter(&pixels_).drawImage(0, 0, source); });
    }

    int repaintedAreas() const { return damage_.rectCount(); }

private:
    const Stage& stage_;
    QtGraphics& graphics_;
    QImage pixels_{640, 1136, QImage::Format_RGB32};
    DisplayList shown_;
    QRegion damage_;
};

} // namespace kelvaro::bench
