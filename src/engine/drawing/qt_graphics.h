// Draws display lists with Qt, into a window's painter or a picture in memory.
#pragma once

#include "engine/display/graphics.h"

class QFont;
class QImage;
class QPainter;
class QRegion;

namespace kelvaro {
namespace drawing {
class ListPainter;
}

/// Needs a QGuiApplication; the offscreen platform will do.
class QtGraphics final : public Graphics {
public:
    QtGraphics(Files& files, double pixelsPerUnit);
    ~QtGraphics() override;

    void setPixelsPerUnit(double scale);

    /// Draws the list over black, with the stage's origin at the painter's. The painter counts in device
    /// pixels.
    void paint(QPainter& painter, const DisplayList& list);

    /// The device pixels in which two frames differ; empty when they are the same.
    QRegion damage(const DisplayList& before, const DisplayList& after) const;

    /// Draws that area of the list over black.
    QImage render(const DisplayList& list, const Rect& area);

    /// The typeface of every text, for native controls to match.
    QFont font() const;

    void useFont(const File& font, const File& fallback) override;
    void useImageVariants(std::vector<ImageVariant> variants) override;
    PicturePtr picture(const File& file) override;
    Size measure(const std::string& text, const TextStyle& style) override;
    bool saveJpeg(const DisplayList& list, const Rect& area, const File& file) override;
    bool prepare(std::span<const DrawItem> items) override;

private:
    struct Parts;

    drawing::ListPainter listPainter();

    std::unique_ptr<Parts> parts_;
};

} // namespace kelvaro
