// Draws pictures from sprites: copies that are already cut, scaled and tinted for the screen.
#pragma once

#include "engine/drawing/picture_library.h"
#include "engine/drawing/pixels.h"

class QPainter;

namespace kelvaro::drawing {

class PicturePainter {
public:
    PicturePainter(PictureLibrary& library, ImageCache& sprites) : library_(library), sprites_(sprites) {}

    void paint(QPainter& painter, const draw::Image& image, const Rect& area, const Placement& placement);

    /// The image as it is to be stretched over that area. The tint's alpha is left to the caller.
    QImage sprite(const draw::Image& image, const Rect& area, const Placement& placement);

private:
    QImage scaled(const draw::Image& image, QSize size, QSizeF density);

    PictureLibrary& library_;
    ImageCache& sprites_;
};

} // namespace kelvaro::drawing
