/*
 * Fits a heading into its frame and fills the width left on both sides with separator lines.
 */
#include "features/duel/results/section_title.h"

#include "services/layout.h"
#include "ui/kit/custom_text.h"
#include "ui/kit/shadow_text.h"

namespace kelvaro::duel {
namespace {

constexpr double largestTextShare = 0.75;

} // namespace

SectionTitle::SectionTitle(Stage& stage, const LayoutFrame& frame, const std::string& text)
    : Group(stage, frame.position())
{
    const double size = customText::fontSize(stage, text, largestTextShare * frame.w, frame.font);
    add<ShadowText>(text, Point{}, ShadowTextStyle{.size = size, .frontColor = palette::quiet});

    // With a frame 400 wide, text 200 and margin 10, each line is 90 long and centred at 155
    // either way, so it runs from 110 to 200.
    const double line = (frame.w - customText::widthOf(stage, text, size)) / 2 - frame["margin"];
    for (const double side : {-1, 1})
        add<Image>("images/game_stats/separator.png", Box{side * (frame.w - line) / 2, 0, line, frame.h});
}

} // namespace kelvaro::duel
