// Draws texts from sprites that are put together from cached glyphs.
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
    /// The painter counts in pixels of that density, from the top left of the text's area.
    void write(QPainter& painter, const draw::Text& text, QSizeF density);
    void writeRun(QPainter& painter, const Run& run, const TextStyle& style, QSizeF density, double drop);

    const Typesetter& typesetter_;
    ImageCache& sprites_;
};

} // namespace kelvaro::drawing
