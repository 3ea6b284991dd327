// Where a draw item falls in device pixels, and the engine's plain types as Qt's.
#pragma once

#include "engine/display/display_list.h"

#include <QColor>
#include <QRect>
#include <QTransform>

namespace kelvaro::drawing {

/// No sprite is made larger, however far an item is zoomed.
inline constexpr double largestSpritePixels = 6e6;

QColor toQt(const Color& color);
QRectF toQt(const Rect& rect);

/// How far the ink of a text may reach past its measured area, in units.
double inkOverhang(const TextStyle& style);

/// One item at one density.
struct Placement {
    Placement(const DrawItem& item, double pixelsPerUnit);

    /// From the item's own coordinates to device pixels.
    QTransform transform;
    /// Neither turned nor sheared, though perhaps mirrored.
    bool isUpright;
    /// The area's bounding box with each edge at the nearest pixel, so that neighbours meet without a seam.
    QRect snapped;
    /// Every pixel that the item may touch.
    QRect bounds;
    /// Device pixels per unit along the item's own axes.
    QSizeF density;
    /// False for a scale that looks like a moment of a zoom rather than a designer's choice.
    bool isSteady;

    /// The density to prepare the item at: its own if steady, else the next of a few fixed steps, so that a
    /// whole zoom is drawn from a handful of sprites.
    QSizeF spriteDensity;
};

} // namespace kelvaro::drawing
