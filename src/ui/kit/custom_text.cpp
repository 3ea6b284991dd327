/*
 * Fits text by trial against the stage's own measurements: font sizes shrink in steps of 1, and a
 * shortened text grows by one character at a time. fontSizeBlock() relies on fontSize() for the
 * width of its words and then checks the height of the wrapped whole.
 */
#include "ui/kit/custom_text.h"

#include "engine/display/graphics.h"
#include "engine/display/stage.h"
#include "rules/text.h"

namespace kelvaro::customText {

double widthOf(const Stage& stage, const std::string& text, double size)
{
    return stage.graphics().measure(text, {.size = size}).w;
}

double fontSize(const Stage& stage, const std::string& text, double maxWidth, double startSize,
                double minSize)
{
    double size = startSize;
    // minSize is tested for inequality, so a start of 2 with a minSize of 3 can still shrink to 1.
    // Text that is too wide even at the last size gets that size all the same.
    while (size > 1 && size != minSize && widthOf(stage, text, size) > maxWidth)
        --size;
    return size;
}

double fontSizeBlock(const Stage& stage, const std::string& text, Size block, double startSize,
                     double minSize)
{
    double size = startSize;
    // Each word starts from the size that the one before it left, so the final size suits the
    // widest of them.
    for (const std::string& word : splitWithSeparator(replaceAll(text, "\n", " "), " -"))
        size = fontSize(stage, word, block.w, size, minSize);
    while (size > minSize && stage.graphics().measure(text, {.size = size, .wrap = block.w}).h > block.h)
        --size;
    return size;
}

std::string threeDotsText(const Stage& stage, const std::string& text, double maxWidth, double size)
{
    const std::string dots = "...";
    // With a maxWidth of 100 and dots 10 wide, a text of 95 is shortened although it would fit by
    // itself.
    const double room = maxWidth - widthOf(stage, dots, size);
    if (widthOf(stage, text, size) <= room)
        return text;
    // Growing the head keeps the work small however long a name from outside is.
    std::string head;
    for (const std::string_view character : characters(text)) {
        if (widthOf(stage, head + std::string(character), size) > room)
            break;
        head += character;
    }
    // When not even the first character fits, the result is empty rather than dots alone.
    return head.empty() ? head : head + dots;
}

} // namespace kelvaro::customText
