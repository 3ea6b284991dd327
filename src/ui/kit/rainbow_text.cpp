#include "ui/kit/rainbow_text.h"

#include "engine/display/graphics.h"
#include "engine/display/stage.h"

namespace kelvaro {
namespace {

constexpr double overlap = 1;

} // namespace

RainbowText::RainbowText(Stage& stage, Point position, TextAlign align, double size,
                         const std::vector<Fragment>& fragments)
    : Group(stage, position)
{
    std::string line;
    for (const auto& fragment : fragments)
        line += fragment.text;
    const double share = align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5 : 1;
    double left = -share * stage.graphics().measure(line, {size}).w;
    for (const auto& fragment : fragments) {
        const TextStyle style{.size = size, .color = fragment.color, .align = TextAlign::Left};
        pieces_.push_back(&add<Text>(fragment.text, style, Point{left, 0}));
        // Each piece starts one unit before the measured end of the previous one, which narrows
        // the gap at the seam.
        left += pieces_.back()->size().w - overlap;
    }
}

} // namespace kelvaro
