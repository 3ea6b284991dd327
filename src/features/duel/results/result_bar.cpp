/*
 * Holds the button that leads on from the results and, after a win, a share box that can delay
 * leaving. offerToShareWin stores the category that shareThen later sends, and without that offer
 * shareThen leaves directly.
 */
#include "features/duel/results/result_bar.h"

#include "features/duel/results/share_box.h"
#include "ui/game.h"
#include "ui/kit/buttons.h"

namespace kelvaro::duel {
namespace {

LayoutFrame frameOf(const Game& game, std::string_view name)
{
    return game.layout.getFrame(name, screens::stats_end_game.name);
}

} // namespace

ResultBar::ResultBar(Stage& stage, Game& game)
    : Group(stage, frameOf(game, "grp_button").position()), game_(game),
      shade_(add<Image>("images/game_stats/overlay.png", frameOf(game, "img_alpha")))
{
    // Fixed at its lower edge, so that the greater height set by offerToShareWin extends the shade
    // upwards behind the share box.
    shade_.anchor = anchors::bottom;
}

Button& ResultBar::addNext(Callback onRelease)
{
    return customButton::create(*this, "images/home/btn_start.png", frameOf(game_, "bt_next"),
                                game_.texts.string("NEXT"), std::move(onRelease));
}

void ResultBar::offerToShareWin(Category category)
{
    if (!game_.sharing.canShare())
        return;
    category_ = category;
    shade_.height = frameOf(game_, "img_alpha")["share_h"];
    shareBox_ = add<ShareBox>(game_, frameOf(game_, "share_fb"));
}

void ResultBar::shareThen(Scope& owner, const Callback& leave)
{
    // With no box or an unticked one there is nothing to wait for, and leave runs within this
    // call.
    if (!shareBox_ || !shareBox_->isOn()) {
        leave();
    } else if (!std::exchange(isSharing_, true)) {
        game_.waitScreen.appear();
        // The overlay must come down even if the screen has gone by then.
        game_.sharing.shareWonSeasonGame(game_.lifetime, category_,
                                         [&game = game_, leave = owner.guard(leave)] {
                                             // The callback holds the game instead of the bar,
                                             // which may be gone by now. The guard ties leave to
                                             // the owner, so it does not run for a screen that has
                                             // ended.
                                             game.waitScreen.disappear();
                                             leave();
                                         });
    }
}

} // namespace kelvaro::duel
