/*
 * Turns pictures, rectangles, polygons and texts into draw items. Each paint() adds at most one
 * item, placed by the object's local bounds, so a change to a public field shows at the next
 * painting without further calls. Images can stretch as nine-slices, and texts keep their last
 * measured size until the text or style differs.
 */
#include "engine/display/shapes.h"

#include "engine/display/graphics.h"
#include "engine/display/stage.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {
namespace {

/// The panel behind a long list would make a huge picture. Most of its stretched middle is left out, by an
/// amount that does not change while it scrolls, so that one picture serves throughout.
Rect shortenedToView(Rect area, const Insets& borders, const Canvas& canvas)
{
    // The view is brought into the object's own coordinates. If it is 480 high and the borders are
    // 10 each, 500 is needed: a panel from 0 to 3000 with the view's top at 1200 is drawn from
    // 1190 to 1690, its borders just out of sight. Near either end the clamp stops at the panel's
    // real edge, so the true border scrolls into view.
    const Rect view = canvas.transform.inverted().map(canvas.clip);
    const double needed = std::ceil(view.height()) + borders.top + borders.bottom;
    if (area.height() > 2 * needed) {
        area.top = std::clamp(view.top - borders.top, area.top, area.bottom - needed);
        area.bottom = area.top + needed;
    }
    return area;
}

} // namespace

Image::Image(Stage& stage, const File& file, const Box& box) : Image(stage, stage.picture(file), box)
{
    file_ = file;
}

Image::Image(Stage& stage, PicturePtr picture, const Box& box)
    : DisplayObject(stage), picture(std::move(picture))
{
    place(box);
    // The parameter of the same name has been moved from, so the member must be reached through
    // `this`.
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
    // Cuts are positions, while borders are thicknesses measured from each edge. For a source 100
    // wide, cuts at 30 and 80 give borders of 30 on the left and 20 on the right, or shares of 0.3
    // and 0.2.
    borders_ = {cuts.left, cuts.top, sourceSize.w - cuts.right, sourceSize.h - cuts.bottom};
    sourceBorders_ = {borders_.left / sourceSize.w, borders_.top / sourceSize.h,
                      borders_.right / sourceSize.w, borders_.bottom / sourceSize.h};
}

void Image::paint(const Canvas& canvas) const
{
    if (!picture)
        return;
    // Only a sliced picture may be shortened, since without borders the whole picture stretches
    // and would change its look.
    const Rect area = borders_ == Insets{} ? localBounds() : shortenedToView(localBounds(), borders_, canvas);
    canvas.draw(draw::Image{picture, source, sourceBorders_, borders_, tint}, area);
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
    // Starts at the first corner, as a box starting at zero would take in the origin too.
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
    // A left-aligned text thus keeps its left edge in place when its width changes, and a
    // right-aligned one its right edge.
    if (style.align != TextAlign::Centre)
        anchor = style.align == TextAlign::Left ? anchors::left : anchors::right;
}

Size Text::size() const
{
    // Text and style are public and change without notice, so the cache is checked against copies
    // of both.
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
