/*
 * Works out where an item lands on the device and how dense its sprite should be. The Placement
 * constructor joins the item's transform with the pixels per unit, and painting, the visibility
 * test and the cache keys all read its fields, so that they agree on the same pixels. The toQt()
 * functions convert plain values.
 */
#include "engine/drawing/pixels.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::drawing {
namespace {

constexpr double tolerance = 1e-6;

int nearestPixel(double position)
{
    // With the tolerance, 2.5 and 2.4999999 both give 3. The clamp keeps the result within the
    // range of an int.
    constexpr double farAway = 1e6;
    // The tolerance keeps two edges together that differ only by rounding errors around a half.
    return std::isnan(position)
               ? 0
               : static_cast<int>(std::floor(std::clamp(position, -farAway, farAway) + 0.5 + tolerance));
}

/// A hairline keeps one pixel.
QRect snap(const QRectF& area)
{
    // Edges at 2.4 and 2.45 both go to 2, and the width becomes 1.
    const int left = nearestPixel(area.left());
    const int top = nearestPixel(area.top());
    return {left, top, std::max(nearestPixel(area.right()) - left, 1),
            std::max(nearestPixel(area.bottom()) - top, 1)};
}

bool isWholePercent(double scale)
{
    // 0.75 passes, 0.753 does not.
    return std::abs(scale * 100 - std::round(scale * 100)) < tolerance;
}

/// The power of two to shrink from. A popup that overshoots its size a little is enlarged instead.
double nextStep(double scale)
{
    constexpr double overshoot = 1.15;
    constexpr double smallest = 1.0 / 64;
    // 1.1 gives 1 and 1.2 gives 2. The lower limit keeps zero away from the logarithm.
    return std::exp2(std::ceil(std::log2(std::max(scale / overshoot, smallest))));
}

double overhang(const DrawItem& item)
{
    if (const auto* text = std::get_if<draw::Text>(&item.shape))
        return inkOverhang(text->style);
    // A stroke is centred on the edge, so half of it lies outside.
    if (const auto* rectangle = std::get_if<draw::Rectangle>(&item.shape))
        return rectangle->strokeWidth / 2;
    return 0;
}

} // namespace

QColor toQt(const Color& color)
{
    const auto channel = [](double level) { return qRound(std::clamp(level, 0.0, 1.0) * 255); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

QRectF toQt(const Rect& rect)
{
    return {rect.left, rect.top, rect.width(), rect.height()};
}

double inkOverhang(const TextStyle& style)
{
    return style.size / 4 + 1;
}

Placement::Placement(const DrawItem& item, double pixelsPerUnit)
{
    const Transform& own = item.transform;
    // Qt applies the left factor first, so the item's offset is scaled too.
    transform = QTransform(own.a, own.b, own.c, own.d, own.dx, own.dy) *
                QTransform::fromScale(pixelsPerUnit, pixelsPerUnit);
    isUpright = std::abs(own.b) < tolerance && std::abs(own.c) < tolerance;
    snapped = snap(transform.mapRect(toQt(item.area)));

    constexpr int softEdge = 2;
    bounds = snap(transform.mapRect(toQt(item.area.grown(overhang(item)))))
                 .adjusted(-softEdge, -softEdge, softEdge, softEdge);

    // These are the lengths of the mapped axes, which turning or mirroring does not change: 0.6
    // and 0.8 give 1.
    const QSizeF scale(std::hypot(own.a, own.b), std::hypot(own.c, own.d));
    density = scale * pixelsPerUnit;
    isSteady = isWholePercent(scale.width()) && isWholePercent(scale.height());
    const auto prepared = [&](double factor) {
        // Rounding removes the tiny differences that isWholePercent() lets through, so that equal
        // scales ask for the same sprite.
        return pixelsPerUnit * (isSteady ? std::round(factor * 100) / 100 : nextStep(factor));
    };
    spriteDensity = {prepared(scale.width()), prepared(scale.height())};
}

} // namespace kelvaro::drawing
