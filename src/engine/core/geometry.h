// Points, sizes, rectangles, transforms and colours. Lengths are content units; y grows downwards.
#pragma once

#include <cstdint>

namespace kelvaro {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    double length() const;
};

struct Size {
    double w = 0;
    double h = 0;

    bool operator==(const Size&) const = default;
    Size operator*(double factor) const { return {w * factor, h * factor}; }

    /// The largest size of the same proportions that fits into `room`.
    Size fittedInto(Size room) const;
};

/// Where an object goes: its anchor (the centre, unless changed) at x and y, and its size.
struct Box {
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;

    Point position() const { return {x, y}; }
    Size size() const { return {w, h}; }
};

/// An area, by its edges.
struct Rect {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const Rect&) const = default;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    bool isEmpty() const { return right <= left || bottom <= top; }
    bool contains(Point point) const;
    bool contains(const Rect& other) const;
    Rect grown(double margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }
    Rect intersected(const Rect& other) const;
    /// Empty rectangles add nothing.
    Rect united(const Rect& other) const;
};

/// Distances inwards from the four edges.
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// Takes (x, y) to (a x + c y + dx, b x + d y + dy).
struct Transform {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double dx = 0;
    double dy = 0;

    /// Scales, then turns clockwise, then moves.
    static Transform of(Point position, double degrees, double xScale, double yScale);

    bool operator==(const Transform&) const = default;
    /// `inner` first, then this one.
    Transform operator*(const Transform& inner) const;
    Point map(Point point) const { return {a * point.x + c * point.y + dx, b * point.x + d * point.y + dy}; }
    /// The bounding box of the mapped rectangle.
    Rect map(const Rect& rect) const;
    /// A transform that flattens the plane has no inverse; this one then sends every point far away.
    Transform inverted() const;
};

/// Channels run from 0 to 1.
struct Color {
    double r = 1;
    double g = 1;
    double b = 1;
    double a = 1;

    static constexpr Color rgb(int red, int green, int blue)
    {
        return {red / 255.0, green / 255.0, blue / 255.0};
    }
    static constexpr Color hex(std::uint32_t rgb24)
    {
        return rgb(static_cast<int>(rgb24 >> 16U & 255U), static_cast<int>(rgb24 >> 8U & 255U),
                   static_cast<int>(rgb24 & 255U));
    }
    static constexpr Color grey(double level) { return {level, level, level}; }
    constexpr Color withAlpha(double alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
};

} // namespace kelvaro
