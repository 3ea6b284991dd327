// Nine-slice images, whose corners keep their size while their edges and centre stretch.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "services/layout.h"

namespace kelvaro::sliceImage {

/// The size that a picture counts as, and the cut lines within that.
struct Cuts {
    Size defaultSize;
    Rect lines;
};

/// From a frame's "left", "top", "right" and "bottom", and its "size" or else its "w" and "h".
Cuts cutsOf(const LayoutFrame& frame);

/// Never narrower than its two side columns.
Image& newImage(Group& parent, const File& imageName, const Cuts& cuts, const Box& box);

/// At the frame's x and y, grown to its "newSize", or else to its "newW" and "newH" as far as it has them.
Image& newImage(Group& parent, const File& imageName, const LayoutFrame& frame);

/// The side or sides that move.
enum class Direction { top, bottom, vertical, left, right, horizontal };

/// Animates the height or the width to `size`. The centre column stays at least 1 wide.
Task changeSize(Image& image, double size, Millis time = {}, Direction direction = Direction::top,
                Callback onDone = {});

} // namespace kelvaro::sliceImage
