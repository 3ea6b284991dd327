// Draws texts from sprites that are filled once from their outlines.
#pragma once

#include "engine/drawing/image_cache.h"
#include "engine/drawing/pixels.h"
#include "engine/drawing/typesetter.h"

class QPainter;

namespace kelvaro::drawing {

class TextPainter {
public:
    TextPainter(const Typesetter& typesetter, ImageCache& sprites)
        : typesetter_(typesetter), sprites_(sprites)
    {
    }

    void paint(QPainter& painter, const draw::Text& text, const Rect& area, const Placement& placement);

private:
    void fill(QPainter& painter, const draw::Text& text, double pixelsPerUnit) const;

    const Typesetter& typesetter_;
    ImageCache& sprites_;
};

} // namespace kelvaro::drawing
