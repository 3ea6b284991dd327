/*
 * Fades a dim and a card with the warning in and out as the connection goes and comes back.
 * isLost_ follows the calls and decides whether the screen below is told, while isVisible follows
 * the picture and stays true until the fade-out has ended. The two therefore differ during a hide.
 */
#include "ui/modal/lost_connection_alert_view.h"

#include "ui/game.h"
#include "ui/kit/effects.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"
#include "ui/kit/slice_image.h"

namespace kelvaro {
namespace {

constexpr Millis animationTime = 150ms;
constexpr Millis showHookDelay = 50ms;
constexpr Millis hideHookDelay = 100ms;

} // namespace

LostConnectionAlertView::LostConnectionAlertView(Stage& stage, Game& game)
    : Group(stage, stage.centre()), game_(game), bgAlpha_(addDim(*this, palette::black.withAlpha(0.8))),
      popup_(add<Group>())
{
    const LayoutFrame frames = game.layout.section("add_specific_friend");
    sliceImage::newImage(popup_, "images/popup/friend_mode/img.png", frames.sub("bg"));
    popup_.add<Image>("images/popup/no_connection.png", game.layout.getFrame("icon", "lost_connection"));
    const LayoutFrame words = game.layout.getFrame("words", "lost_connection");
    const LayoutFrame title = frames.sub("title");
    // The place and height come from this overlay's own layout, the width and font from the title
    // of the borrowed friend popup.
    popup_.add<Label>(game.texts.string("LOST_CONNECTION_WARNNIG"),
                      Box{words.x, words.y, title["lb_w"], words.h},
                      LabelStyle{.size = title.font, .color = palette::ink, .fit = Fit::Block});
    isVisible = false;
    bgAlpha_.alpha = popup_.alpha = 0;
}

void LostConnectionAlertView::show()
{
    // Drops a fade-out that may still be running, which would otherwise work against the new
    // fade-in.
    bgAlpha_.cancelAnimations();
    bgAlpha_.animate({.time = animationTime, .alpha = 1});
    if (std::exchange(isLost_, true)) {
        // A screen that has since heard of the loss may have paused every animation, this one's among them.
        popup_.cancelAnimations();
        // Carries on from the present scale and alpha instead of starting the pop-in again, and
        // the screen is not told a second time.
        popup_.animate({.time = animationTime, .scale = 1, .alpha = 1});
        return;
    }
    isVisible = true;
    tellCurrentScreen(game_, PopupChange::show, showHookDelay);
    popIn(popup_, animationTime);
}

void LostConnectionAlertView::hide()
{
    // A hide without a loss does nothing, so the screen never gets a hide without a show before
    // it.
    if (!std::exchange(isLost_, false))
        return;
    tellCurrentScreen(game_, PopupChange::hide, hideHookDelay);
    bgAlpha_.cancelAnimations();
    bgAlpha_.animate({.time = animationTime, .alpha = 0});
    // The overlay stays visible until the card has gone, or the fade would not be seen.
    popOut(popup_, animationTime, [this] { isVisible = false; });
}

} // namespace kelvaro
