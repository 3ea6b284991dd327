/*
 * Does the arithmetic for fitting sizes, combining rectangles and chaining transforms. Rectangles
 * may come out inverted, which counts as empty, so callers can combine them without checking
 * first.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kelvaro {

double Point::length() const
{
    return std::hypot(x, y);
}

Size Size::fittedInto(Size room) const
{
    // The tighter side decides: 200 by 100 into 100 by 100 has ratios 0.5 and 1 and gives 100 by
    // 50. A size without area gives zero instead of a division by zero.
    return w > 0 && h > 0 ? *this * std::min(room.w / w, room.h / h) : Size{};
}

bool Rect::contains(Point point) const
{
    // Points on all four edges count as inside, but an empty rectangle contains none.
    return !isEmpty() && point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
}

bool Rect::contains(const Rect& other) const
{
    return other.left >= left && other.right <= right && other.top >= top && other.bottom <= bottom;
}

Rect Rect::intersected(const Rect& other) const
{
    // Rectangles that do not meet give a right edge left of the left one, or a bottom above the
    // top, which `isEmpty` recognises.
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

Rect Rect::united(const Rect& other) const
{
    // Without this, the coordinates of an empty rectangle would stretch the result.
    if (isEmpty() || other.isEmpty())
        return isEmpty() ? other : *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

Transform Transform::of(Point position, double degrees, double xScale, double yScale)
{
    const double turn = std::fmod(degrees, 360);
    // Whole turns skip the trigonometry, so `b` and `c` are exactly zero, free of rounding.
    if (turn == 0)
        return {xScale, 0, 0, yScale, position.x, position.y};
    const double sine = std::sin(turn * std::numbers::pi / 180);
    const double cosine = std::cos(turn * std::numbers::pi / 180);
    return {cosine * xScale, sine * xScale, -sine * yScale, cosine * yScale, position.x, position.y};
}

Transform Transform::operator*(const Transform& inner) const
{
    // The inner offset is itself scaled and turned by this transform before the own offset is
    // added.
    const Point origin = map(Point{inner.dx, inner.dy});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Rect Transform::map(const Rect& rect) const
{
    const Point centre = map(rect.centre());
    // Absolute values give the extent whatever the signs of the turn. A quarter turn, with `b` 1
    // and `c` -1, makes 40 by 20 into 20 by 40.
    const double halfWidth = (std::abs(a) * rect.width() + std::abs(c) * rect.height()) / 2;
    const double halfHeight = (std::abs(b) * rect.width() + std::abs(d) * rect.height()) / 2;
    return {centre.x - halfWidth, centre.y - halfHeight, centre.x + halfWidth, centre.y + halfHeight};
}

Transform Transform::inverted() const
{
    const double determinant = a * d - b * c;
    // A zero scale on either axis ends up here, where the divisions below would yield infinities
    // or NaN.
    if (determinant == 0)
        return {0, 0, 0, 0, 1e9, 1e9};
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * dy - d * dx) / determinant,
            (b * dx - a * dy) / determinant};
}

} // namespace kelvaro
