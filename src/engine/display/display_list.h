// One frame as plain data: what to draw, back to front. Two lists compare to show what must be repainted.
#pragma once

#include "engine/core/geometry.h"
#include "engine/device/native_ui.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace kelvaro {

/// A decoded or decodable picture. It stays drawable when its file is deleted or replaced.
class Picture {
public:
    virtual ~Picture() = default;

    /// Its natural size in units: the pixel size of the plain file.
    virtual Size size() const = 0;
};

using PicturePtr = std::shared_ptr<const Picture>;

/// The part of a picture to draw, in shares of its width and height.
inline constexpr Rect wholePicture{0, 0, 1, 1};

struct TextStyle {
    double size = 14;
    Color color;
    /// Lines break at this width, which is then the text's width; 0 breaks only at line feeds.
    double wrap = 0;
    TextAlign align = TextAlign::Centre;
    /// Drawn over a soft dark copy just below it.
    bool embossed = false;

    bool operator==(const TextStyle&) const = default;
};

namespace draw {

struct Image {
    PicturePtr picture;
    Rect source = wholePicture;
    /// For a nine-slice: the borders within `source`, in shares of it, and the size they keep, in units.
    Insets sourceBorders;
    Insets borders;
    /// Multiplies the picture's colours.
    Color tint;

    bool operator==(const Image&) const = default;
};

struct Rectangle {
    Color fill;
    double radius = 0;
    /// The outline is centred on the edge.
    Color stroke;
    double strokeWidth = 0;

    bool operator==(const Rectangle&) const = default;
};

/// The texture, if any, is stretched over the item's area and tinted by the fill.
struct Polygon {
    std::vector<Point> corners;
    Color fill;
    PicturePtr texture;

    bool operator==(const Polygon&) const = default;
};

/// The item's area is the text's measured size.
struct Text {
    std::string text;
    TextStyle style;

    bool operator==(const Text&) const = default;
};

/// Until the matching End, items show only inside the item's area, and there as far as the mask is opaque.
/// Without a mask the area is cut plainly, with corners of that radius.
struct BeginMask {
    PicturePtr mask;
    double radius = 0;

    bool operator==(const BeginMask&) const = default;
};

struct End {
    bool operator==(const End&) const = default;
};

} // namespace draw

struct DrawItem {
    using Shape =
        std::variant<draw::Image, draw::Rectangle, draw::Polygon, draw::Text, draw::BeginMask, draw::End>;

    Shape shape;
    /// In the item's own coordinates, which `transform` takes to the stage's.
    Rect area;
    Transform transform;
    double alpha = 1;

    bool operator==(const DrawItem&) const = default;
};

using DisplayList = std::vector<DrawItem>;

} // namespace kelvaro
