/*
 * Paints a display list back to front in device pixels. paint() searches from the end for the last
 * item that hides everything below it, and paintItems() starts there. BeginMask and End bracket
 * groups that may nest: paintItems() hands a whole group to paintMasked(), which clips it or has
 * maskedLayer() compose it, and both lead back to paintItems() for the contents. Small composed
 * groups are kept in the cache that also holds the picture sprites, under keys that describe()
 * builds.
 */
#include "engine/drawing/list_painter.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace kelvaro::drawing {
namespace {

/// A masked group up to this size, such as an avatar, is composed whole and kept. Of a larger one only the
/// visible part is composed.
constexpr qint64 largestKeptLayer = qint64{512} * 512;

int nesting(const DrawItem& item)
{
    if (std::holds_alternative<draw::BeginMask>(item.shape))
        return 1;
    return std::holds_alternative<draw::End>(item.shape) ? -1 : 0;
}

/// The index of the End that matches the BeginMask at `begin`.
std::size_t endOf(std::span<const DrawItem> items, std::size_t begin)
{
    // Counts from the BeginMask itself: BeginMask, Text, BeginMask, End, End gives 1, 1, 2, 1, 0,
    // so the result is 4. Without a matching End the group runs to the end of the list.
    int depth = 0;
    for (std::size_t i = begin; i < items.size(); ++i) {
        depth += nesting(items[i]);
        if (depth == 0)
            return i;
    }
    return items.size();
}

void paintRectangle(QPainter& painter, const draw::Rectangle& rectangle, const Rect& area,
                    const Placement& placement)
{
    if (placement.isUpright && rectangle.radius <= 0 && rectangle.strokeWidth <= 0) {
        painter.fillRect(placement.snapped, toQt(rectangle.fill));
        return;
    }
    QRectF shape = toQt(area);
    // Maps the snapped pixels back to item units, so that the transform below puts the edges on
    // whole pixels again. The inverse exists because paintItem() turns away items of zero density.
    if (placement.isUpright && placement.isSteady)
        shape = placement.transform.inverted().mapRect(QRectF(placement.snapped));
    const double radius = std::min({rectangle.radius, shape.width() / 2, shape.height() / 2});
    QPainterPath path;
    path.addRoundedRect(shape, radius, radius);

    painter.setRenderHint(QPainter::Antialiasing);
    painter.setTransform(placement.transform, true);
    painter.fillPath(path, toQt(rectangle.fill));
    if (rectangle.strokeWidth > 0)
        painter.strokePath(path, QPen(toQt(rectangle.stroke), rectangle.strokeWidth, Qt::SolidLine,
                                      Qt::FlatCap, Qt::MiterJoin));
}

/// The mask as something that can be drawn.
DrawItem stencilOf(const DrawItem& begin)
{
    const auto& mask = std::get<draw::BeginMask>(begin.shape);
    if (mask.mask)
        return {draw::Image{.picture = mask.mask}, begin.area, begin.transform};
    return {draw::Rectangle{.radius = mask.radius}, begin.area, begin.transform};
}

} // namespace

ListPainter::ListPainter(PictureLibrary& library, const Typesetter& typesetter, ImageCache& sprites,
                         double pixelsPerUnit)
    : pictures_(library, sprites), texts_(typesetter, sprites), sprites_(sprites),
      pixelsPerUnit_(pixelsPerUnit)
{
}

void ListPainter::paint(QPainter& painter, const DisplayList& list, const QRect& visible)
{
    const auto cover = lastCover(list, visible);
    if (!cover)
        painter.fillRect(visible, Qt::black);
    paintItems(painter, Items(list).subspan(cover.value_or(0)), visible);
}

bool ListPainter::prepare(Items items)
{
    // The sprites are dropped here, since it is enough that they are now in the cache. Pictures
    // inside groups are prepared as well.
    return sprites_.ahead([&] {
        for (const DrawItem& item : items) {
            const auto* image = std::get_if<draw::Image>(&item.shape);
            if (const Placement placement(item, pixelsPerUnit_); image && !placement.density.isEmpty())
                pictures_.sprite(*image, item.area, placement);
        }
    });
}

std::optional<std::size_t> ListPainter::lastCover(Items items, const QRect& visible)
{
    // Walking backwards, an End takes the depth to -1 and its BeginMask brings it back to 0. The
    // contents of a group are passed over because the mask may cut them, and so the result is
    // never inside a group, where painting could not start.
    int depth = 0;
    for (std::size_t i = items.size(); i-- > 0;) {
        depth += nesting(items[i]);
        if (depth == 0 && covers(items[i], visible))
            return i;
    }
    return std::nullopt;
}

bool ListPainter::covers(const DrawItem& item, const QRect& visible)
{
    const Placement placement(item, pixelsPerUnit_);
    if (item.alpha < 1 || !placement.isUpright || !placement.snapped.contains(visible) ||
        placement.density.isEmpty())
        return false;
    if (const auto* rectangle = std::get_if<draw::Rectangle>(&item.shape))
        return rectangle->fill.a >= 1 && rectangle->radius <= 0 && rectangle->strokeWidth <= 0;
    const auto* image = std::get_if<draw::Image>(&item.shape);
    // Format_RGB32 marks a picture without transparent pixels. A damaged one gives a null image,
    // whose format differs, so it hides nothing.
    return image && image->tint.a >= 1 &&
           pictures_.sprite(*image, item.area, placement).format() == QImage::Format_RGB32;
}

void ListPainter::paintItems(QPainter& painter, Items items, const QRect& visible)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        const DrawItem& item = items[i];
        if (nesting(item) > 0) {
            const std::size_t end = endOf(items, i);
            paintMasked(painter, item, items.subspan(i + 1, end - i - 1), visible);
            i = end;
        } else if (const Placement placement(item, pixelsPerUnit_); placement.bounds.intersects(visible)) {
            paintItem(painter, item, placement);
        }
    }
}

void ListPainter::paintItem(QPainter& painter, const DrawItem& item, const Placement& placement)
{
    if (placement.density.isEmpty())
        return;
    // Pictures and polygons multiply their own alpha into the opacity set here, and turned items
    // change the transform, so the state must be put back for the next item.
    painter.save();
    painter.setOpacity(item.alpha);
    if (const auto* image = std::get_if<draw::Image>(&item.shape))
        pictures_.paint(painter, *image, item.area, placement);
    else if (const auto* text = std::get_if<draw::Text>(&item.shape))
        texts_.paint(painter, *text, item.area, placement);
    else if (const auto* rectangle = std::get_if<draw::Rectangle>(&item.shape))
        paintRectangle(painter, *rectangle, item.area, placement);
    else if (const auto* polygon = std::get_if<draw::Polygon>(&item.shape))
        paintPolygon(painter, *polygon, item.area, placement);
    painter.restore();
}

void ListPainter::paintPolygon(QPainter& painter, const draw::Polygon& polygon, const Rect& area,
                               const Placement& placement)
{
    QBrush brush(toQt(polygon.fill));
    if (polygon.texture) {
        // The sprite leaves out the tint's alpha, which is why the opacity takes it in below.
        const QImage texture =
            pictures_.sprite({.picture = polygon.texture, .tint = polygon.fill}, area, placement);
        if (texture.isNull())
            return;
        // A brush repeats its picture, so that smoothing an edge pixel would pick up the opposite edge: a
        // clear border keeps it out.
        QImage bordered(texture.width() + 2, texture.height() + 2, QImage::Format_ARGB32_Premultiplied);
        bordered.fill(Qt::transparent);
        // The temporary painter ends with this statement, before the brush takes the image.
        QPainter(&bordered).drawImage(1, 1, texture);
        const double xScale = area.width() / texture.width();
        const double yScale = area.height() / texture.height();
        brush = QBrush(bordered);
        // Texture pixel 1, the first behind the border, must fall on the area's edge. With a left
        // edge of 20, a width of 100 and 50 texture pixels, xScale is 2 and the offset 18: pixel 1
        // lands on 20 and pixel 51 on 120.
        brush.setTransform({xScale, 0, 0, yScale, area.left - xScale, area.top - yScale});
        painter.setOpacity(painter.opacity() * polygon.fill.a);
    }
    QPolygonF corners;
    for (const Point corner : polygon.corners)
        corners.append({corner.x, corner.y});
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    painter.setTransform(placement.transform, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPolygon(corners);
}

void ListPainter::paintMasked(QPainter& painter, const DrawItem& begin, Items inside, const QRect& visible)
{
    const auto& mask = std::get<draw::BeginMask>(begin.shape);
    const Placement placement(begin, pixelsPerUnit_);
    const QRect whole = placement.isUpright ? placement.snapped : placement.bounds;
    const QRect shown = whole & visible;
    if (shown.isEmpty() || inside.empty())
        return;

    // An upright mask with square corners needs a clip and no layer. The contents may have a cover
    // of their own; without one nothing is filled in, as what lies beneath must show through.
    if (!mask.mask && mask.radius <= 0 && placement.isUpright) {
        painter.save();
        painter.setClipRect(shown, Qt::IntersectClip);
        paintItems(painter, inside.subspan(lastCover(inside, shown).value_or(0)), shown);
        // Edges can lie a million pixels out, so the product needs 64 bits. The layer of a large
        // group depends on what is visible, so it is not kept.
        painter.restore();
    } else if (static_cast<qint64>(whole.width()) * whole.height() > largestKeptLayer) {
        painter.drawImage(shown.topLeft(), maskedLayer(begin, inside, shown));
    } else {
        // The letter sets these keys apart from those of picture sprites, which start with 'p' in
        // the same cache. A hit skips the painting of the group, so whatever affects the layer's
        // pixels has to be in the key.
        CacheKey key('m');
        describe(key, begin, whole.topLeft());
        for (const DrawItem& item : inside)
            describe(key, item, whole.topLeft());
        painter.drawImage(whole.topLeft(),
                          sprites_.get(key, [&] { return maskedLayer(begin, inside, whole); }));
    }
}

QImage ListPainter::maskedLayer(const DrawItem& begin, Items inside, const QRect& pixels)
{
    const auto drawn = [&](Items items) {
        QImage image = blankImage(pixels.size());
        QPainter painter(&image);
        painter.translate(-pixels.topLeft());
        paintItems(painter, items, pixels);
        return image;
    };
    const DrawItem stencil = stencilOf(begin);
    QImage layer = drawn(inside);
    QPainter painter(&layer);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // DestinationIn multiplies the layer by the stencil's alpha: 200 under 128 becomes about 100.
    // The stencil first gets an image as large as the layer, because pixels that a direct drawing
    // did not touch would stay instead of being erased.
    painter.drawImage(0, 0, drawn({&stencil, 1}));
    return layer;
}

/// Places count from the layer's corner, so that a group which only moves is found again.
void ListPainter::describe(CacheKey& key, const DrawItem& item, QPoint origin) const
{
    // The kind goes first, so that different shapes with equal numbers get different keys.
    key.add(item.shape.index());
    if (nesting(item) < 0)
        return;
    std::visit([&](const auto& shape) { key.add(shape); }, item.shape);
    const Placement placement(item, pixelsPerUnit_);
    const QTransform& transform = placement.transform;
    key.add(item.alpha, item.area, transform.m11(), transform.m12(), transform.m21(), transform.m22());
    if (placement.isUpright && placement.isSteady && !std::holds_alternative<draw::Polygon>(item.shape)) {
        // Steady upright pictures and rectangles are painted on their snapped pixels, so fractions
        // of a pixel do not matter. An item at 110 in a layer at 100 records 10, and does so again
        // when both have moved by 7. Polygons follow the exact transform and need the exact
        // offset.
        const QRect pixels = placement.snapped.translated(-origin);
        key.add(pixels.left(), pixels.top(), pixels.size());
    } else {
        key.add(transform.dx() - origin.x(), transform.dy() - origin.y());
    }
}

} // namespace kelvaro::drawing
