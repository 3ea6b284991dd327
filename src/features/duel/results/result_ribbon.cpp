/*
 * Picks the text and sound for a duel's outcome, and builds a ribbon whose picture is sized from
 * its finished label.
 */
#include "features/duel/results/result_ribbon.h"

#include "services/localizable.h"
#include "ui/kit/label.h"
#include "ui/kit/slice_image.h"
#include "ui/screen/screen_names.h"

namespace kelvaro::duel {

std::string resultText(const Localizable& texts, DuelResult result)
{
    if (result == DuelResult::drawn)
        return texts.string("DEUCE");
    return result == DuelResult::won ? texts.string("YOU_WIN") : texts.string("YOU_LOOSE");
}

const char* resultSound(DuelResult result)
{
    // A draw shares the victory sound; only a loss gets the other one.
    return result == DuelResult::lost ? "sounds/Set/Defeat alt.wav" : "sounds/Set/Victory alt.wav";
}

ResultRibbon::ResultRibbon(Stage& stage, const Layout& layout, Point position, const std::string& text)
    : Group(stage, position)
{
    const LayoutFrame ribbon = layout.getFrame("img_ribbon", screens::stats_end_game.name);
    LayoutFrame room = layout.getFrame("lb_ribbon", screens::stats_end_game.name);
    room.w = ribbon["maxW"] - ribbon["margin"];

    // The label is made first because the picture's width is its measured width plus the margin: a
    // text 180 wide with a margin of 40 gives 220. Being added later, the picture must go to the
    // back or it would cover the text.
    const auto& label = add<Label>(text, room, LabelStyle{.size = ribbon.font, .embossed = true});
    sliceImage::newImage(*this, "images/game_stats/win.png", sliceImage::cutsOf(ribbon),
                         {0, 0, label.size().w + ribbon["margin"], ribbon.h})
        .toBack();
}

} // namespace kelvaro::duel
