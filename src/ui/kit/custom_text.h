// Fits texts into the room that they have, by measuring them.
#pragma once

#include "engine/core/geometry.h"

#include <string>

namespace kelvaro {

class Stage;

namespace customText {

/// The largest size, from `startSize` down in steps of 1, at which the text fits on one line. It stops at
/// `minSize` or, when it starts below that, at 1.
double fontSize(const Stage& stage, const std::string& text, double maxWidth, double startSize,
                double minSize = 1);

/// The same for a wrapped text: every word must fit the block's width, and all lines its height.
double fontSizeBlock(const Stage& stage, const std::string& text, Size block, double startSize,
                     double minSize = 1);

/// The text if it fits with room for "..." to spare; else as many whole characters as fit before "...".
std::string threeDotsText(const Stage& stage, const std::string& text, double maxWidth, double size);

double widthOf(const Stage& stage, const std::string& text, double size);

} // namespace customText
} // namespace kelvaro
