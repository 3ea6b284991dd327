// The display objects that draw: pictures, rectangles, polygons and texts.
#pragma once

#include "engine/device/files.h"
#include "engine/display/display_object.h"

namespace kelvaro {

/// One cell of a picture that holds several side by side, counted from 0.
constexpr Rect sheetCell(int cell, int cells)
{
    return {static_cast<double>(cell) / cells, 0, static_cast<double>(cell + 1) / cells, 1};
}

class Image : public DisplayObject {
public:
    /// A box without a size gives the picture's natural size.
    Image(Stage& stage, const File& file, const Box& box = {});
    Image(Stage& stage, PicturePtr picture, const Box& box = {});

    /// Shows another picture at the same size.
    void setFile(const File& file);
    /// Empty for an image that was made from a picture.
    const File& file() const { return file_; }

    /// Null, and nothing is drawn, when the file was no picture.
    PicturePtr picture;
    Rect source = wholePicture;
    Color tint;

    /// Makes it a nine-slice. With `source` taken as `sourceSize` units large, the part inside the cut lines
    /// stretches, and the borders keep their size.
    void slice(Size sourceSize, const Rect& cuts);
    const Insets& borders() const { return borders_; }

protected:
    void paint(const Canvas& canvas) const override;

private:
    File file_;
    Insets sourceBorders_;
    Insets borders_;
};

/// With a transparent fill it draws nothing and still takes touches.
class Rectangle : public DisplayObject {
public:
    Rectangle(Stage& stage, const Box& box, Color fill, double radius = 0);

    Color fill;
    double radius;
    Color stroke;
    double strokeWidth = 0;

protected:
    void paint(const Canvas& canvas) const override;
};

/// Its corners are in its own coordinates; the anchor plays no part. A texture covers their bounding box.
class Polygon : public DisplayObject {
public:
    Polygon(Stage& stage, std::vector<Point> corners, Color fill = {});

    std::vector<Point> corners;
    Color fill;
    PicturePtr texture;

    Rect localBounds() const override;

protected:
    void paint(const Canvas& canvas) const override;
};

class Text : public DisplayObject {
public:
    /// It is anchored on the side that its style aligns it to.
    Text(Stage& stage, std::string text, const TextStyle& style, Point position = {});

    std::string text;
    TextStyle style;

    Size size() const;
    Rect localBounds() const override { return anchored(size()); }

protected:
    void paint(const Canvas& canvas) const override;

private:
    mutable draw::Text measured_;
    mutable std::optional<Size> size_;
};

} // namespace kelvaro
