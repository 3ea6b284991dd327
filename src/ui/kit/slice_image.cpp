/*
 * Creates nine-slice images from layout frames and animates their size. The frame overload of
 * newImage works out cuts and box and passes them to the other one, which slices before it places.
 * Both that and changeSize keep the width from falling below the side columns.
 */
#include "ui/kit/slice_image.h"

namespace kelvaro::sliceImage {
namespace {

double sideColumns(const Image& image)
{
    return image.borders().left + image.borders().right;
}

} // namespace

Cuts cutsOf(const LayoutFrame& frame)
{
    return {frame.has("size") ? frame.sub("size").size() : frame.size(),
            {frame["left"], frame["top"], frame["right"], frame["bottom"]}};
}

Image& newImage(Group& parent, const File& imageName, const Cuts& cuts, const Box& box)
{
    auto& image = parent.add<Image>(imageName);
    image.slice(cuts.defaultSize, cuts.lines);
    // The borders are known only after the slicing, so the least width is worked out here.
    image.place({box.x, box.y, std::max(box.w, sideColumns(image)), box.h});
    return image;
}

Image& newImage(Group& parent, const File& imageName, const LayoutFrame& frame)
{
    // "newW" and "newH" fall back separately, so a frame may stretch in one direction only.
    const Size size = frame.has("newSize") ? frame.sub("newSize").size()
                                           : Size{frame.get("newW", frame.w), frame.get("newH", frame.h)};
    return newImage(parent, imageName, cutsOf(frame), {frame.x, frame.y, size.w, size.h});
}

Task changeSize(Image& image, double size, Millis time, Direction direction, Callback onDone)
{
    using enum Direction;
    // The share of the image, from its left or top, that stays where it is.
    const double fixed = direction == top || direction == left       ? 1
                         : direction == bottom || direction == right ? 0
                                                                     : 0.5;
    Tween tween{.time = time};
    if (direction == top || direction == bottom || direction == vertical) {
        tween.height = size;
        // Makes up for the anchor: with the anchor at 0.5 and direction top, growing from 100 to
        // 140 moves y by (0.5 - 1) * 40 = -20, and the bottom edge stays put.
        tween.y = image.y + (image.anchor.y - fixed) * (size - image.height);
    } else {
        tween.width = std::max(size, sideColumns(image) + 1);
        // Uses the limited width, not the requested one, or the fixed edge would drift when the
        // limit applies.
        tween.x = image.x + (image.anchor.x - fixed) * (*tween.width - image.width);
    }
    return image.animate(tween, std::move(onDone));
}

} // namespace kelvaro::sliceImage
