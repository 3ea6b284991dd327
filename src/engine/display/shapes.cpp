#include "engine/display/shapes.h"

#include "engine/display/graphics.h"
#include "engine/display/stage.h"

namespace kelvaro {

Image::Image(Stage& stage, const File& file, const Box& box) : Image(stage, stage.picture(file), box)
{
    file_ = file;
}

Image::Image(Stage& stage, PicturePtr picture, const Box& box)
    : DisplayObject(stage), picture(std::move(picture))
{
    place(box);
    if (this->picture && box.size() == Size{})
        resize(this->picture->size());
}

void Image::setFile(const File& file)
{
    picture = stage().picture(file);
    file_ = file;
}

void Image::slice(Size sourceSize, const Rect& cuts)
{
    borders_ = {cuts.left, cuts.top, sourceSize.w - cuts.right, sourceSize.h - cuts.bottom};
    sourceBorders_ = {borders_.left / sourceSize.w, borders_.top / sourceSize.h,
                      borders_.right / sourceSize.w, borders_.bottom / sourceSize.h};
}

void Image::paint(const Canvas& canvas) const
{
    if (picture)
        canvas.draw(draw::Image{picture, source, sourceBorders_, borders_, tint}, localBounds());
}

Rectangle::Rectangle(Stage& stage, const Box& box, Color fill, double radius)
    : DisplayObject(stage), fill(fill), radius(radius)
{
    place(box);
}

void Rectangle::paint(const Canvas& canvas) const
{
    if (fill.a > 0 || strokeWidth > 0)
        canvas.draw(draw::Rectangle{fill, radius, stroke, strokeWidth}, localBounds());
}

Polygon::Polygon(Stage& stage, std::vector<Point> corners, Color fill)
    : DisplayObject(stage), corners(std::move(corners)), fill(fill)
{
}

Rect Polygon::localBounds() const
{
    if (corners.empty())
        return {};
    Rect box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const Point corner : corners) {
        box = {std::min(box.left, corner.x), std::min(box.top, corner.y), std::max(box.right, corner.x),
               std::max(box.bottom, corner.y)};
    }
    return box;
}

void Polygon::paint(const Canvas& canvas) const
{
    canvas.draw(draw::Polygon{corners, fill, texture}, localBounds());
}

Text::Text(Stage& stage, std::string text, const TextStyle& style, Point position)
    : DisplayObject(stage), text(std::move(text)), style(style)
{
    moveTo(position);
    if (style.align != TextAlign::Centre)
        anchor = style.align == TextAlign::Left ? anchors::left : anchors::right;
}

Size Text::size() const
{
    if (!size_ || measured_.text != text || measured_.style != style) {
        measured_ = {text, style};
        size_ = stage().graphics().measure(text, style);
    }
    return *size_;
}

void Text::paint(const Canvas& canvas) const
{
    if (!text.empty())
        canvas.draw(draw::Text{text, style}, localBounds());
}

} // namespace kelvaro
