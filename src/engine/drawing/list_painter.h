// Walks a display list: skips what cannot be seen, applies masks, and draws each item.
#pragma once

#include "engine/drawing/picture_painter.h"
#include "engine/drawing/text_painter.h"

#include <span>

namespace kelvaro::drawing {

class ListPainter {
public:
    ListPainter(PictureLibrary& library, const Typesetter& typesetter, ImageCache& sprites,
                double pixelsPerUnit);

    /// Covers at least the `visible` pixels, with black where the list leaves them bare.
    void paint(QPainter& painter, const DisplayList& list, const QRect& visible);

    using Items = std::span<const DrawItem>;

    /// Makes the sprites that painting these pictures will want. Returns whether any was missing.
    bool prepare(Items items);

private:
    std::optional<std::size_t> lastCover(Items items, const QRect& visible);
    bool covers(const DrawItem& item, const QRect& visible);
    void paintItems(QPainter& painter, Items items, const QRect& visible);
    void paintItem(QPainter& painter, const DrawItem& item, const Placement& placement);
    void paintPolygon(QPainter& painter, const draw::Polygon& polygon, const Rect& area,
                      const Placement& placement);
    void paintMasked(QPainter& painter, const DrawItem& begin, Items inside, const QRect& visible);
    QImage maskedLayer(const DrawItem& begin, Items inside, const QRect& pixels);
    void describe(CacheKey& key, const DrawItem& item, QPoint origin) const;

    PicturePainter pictures_;
    TextPainter texts_;
    ImageCache& sprites_;
    double pixelsPerUnit_;
};

} // namespace kelvaro::drawing
