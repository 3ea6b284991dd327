// The resizable window: shows the stage letterboxed at the screen's own density, and turns the mouse into a
// finger.
#pragma once

#include "engine/display/display_object.h"
#include "engine/drawing/qt_graphics.h"

#include <QWidget>

namespace kelvaro::desktop {

/// The typeface sets its own lines so close that they touch. This opens them to the stage's spacing.
inline constexpr int lineHeightPercent = 130;

/// The style sheet of a thin scroll bar without arrows, like a phone's.
inline constexpr const char* slimScrollBar = R"(
    QScrollBar { width: 8px; background: transparent }
    QScrollBar::handle { background: #A9B9C6; border-radius: 3px; margin: 1px; min-height: 24px }
    QScrollBar::add-line, QScrollBar::sub-line { height: 0 }
    QScrollBar::add-page, QScrollBar::sub-page { background: none }
)";

/// A child of the window whose size follows the stage's.
class Overlay {
public:
    virtual ~Overlay() = default;

    virtual void fit() = 0;
};

class StageWindow final : public QWidget {
public:
    enum class Visibility { Shown, Minimised };

    /// Positions and distances are in content units.
    struct Listener {
        std::function<void(Touch::Phase, Point)> onTouch;
        std::function<void(Point position, Point distance)> onWheel;
        Callback onEscape;
        std::function<void(Visibility)> onVisibility;
        Callback onFirstFrame;
    };

    /// As large as suits the screen.
    StageWindow(QtGraphics& graphics, Size content);

    Listener listener;

    /// Repaints where the frame differs from the one before.
    void present(DisplayList frame);

    /// In Qt's device-independent pixels, as widgets count.
    double pixelsPerUnit() const;
    QRect toWindow(const Rect& area) const;
    Size content() const { return content_; }

    /// The game's typeface, at a size in content units.
    QFont typeface(double size) const;

    /// Gives the keyboard to the foremost dialog, or else to no control at all.
    void takeFocusBack();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool forwards) override;

private:
    /// Where the stage is, in device pixels.
    QRect stagePixels() const;
    QRect toWindow(const QRect& pixels) const;
    Point toStage(QPointF position) const;
    void touch(Touch::Phase phase, const QMouseEvent& event) const;

    QtGraphics& graphics_;
    Size content_;
    DisplayList frame_;
    Visibility visibility_ = Visibility::Shown;
};

} // namespace kelvaro::desktop
