/*
 * Runs the common life of a popup: a dim and a card built hidden, show, one hide, and removal.
 * addCardLook, addSun and the spinner furnish the card, and addCardLook comes before addSun if the
 * sun is to be clipped to the card. show and hide start the animations, tell the screen if the
 * style asks for it, and report each phase to the listener. game.popups.Current_MO_Ref names the
 * popup only from the end of its show to the start of its hide.
 */
#include "ui/modal/popup.h"

#include "engine/core/event_loop.h"
#include "engine/widgets/spinner.h"
#include "ui/game.h"
#include "ui/kit/effects.h"
#include "ui/kit/palette.h"
#include "ui/kit/slice_image.h"

namespace kelvaro {
namespace {

constexpr Millis showHookDelay = 50ms;
constexpr Millis hideHookDelay = 100ms;
constexpr Millis sunStepTime = 500ms;

bool standsBesideMenu(const Game& game, PopupStyle::OnTablet placing)
{
    using enum PopupStyle::OnTablet;
    // On a tablet the card moves beside the menu unless its style keeps it as framed, or exempts
    // the opponent search and that screen is current.
    return game.deviceClass.IS_IPAD && placing != AsFramed &&
           !(placing == BesideMenuUnlessSearching && game.screens.isCurrent(screens::search_oponent));
}

} // namespace

Popup::Popup(Stage& stage, Game& game, const PopupStyle& style, PopupListener listener)
    : Modal(stage, stage.centre()), game(game), style_(style), listener_(std::move(listener)),
      bgAlpha_(addDim(*this, palette::black.withAlpha(
                                 style.dim.value_or(style.family == PopupStyle::Family::Fast ? 0.4 : 0.3)))),
      popup_(add<Group>())
{
    id = style.MOName;
    // The strength of the dim is in its colour, so its alpha can simply run from 0 to 1 and back.
    bgAlpha_.alpha = popup_.alpha = 0;
    if (style.dimClosesKeyboard)
        bgAlpha_.onTap = [&stage] { stage.native().closeKeyboard(); };
}

void Popup::addCardLook(const LayoutFrame& frames, const HideReason& closeReason)
{
    popup_.moveTo(frames.sub("popup").position());
    const Image& background = sliceImage::newImage(popup_, "images/popup/bg2.png", frames.sub("bg"));
    const LayoutFrame inside = game.layout.getFrame("inside", "popup_card");
    backdrop_ = popup_.add<Group>();
    // Drawn inside the border, so that a picture larger than the card, such as the sun, does not
    // cover its edge.
    backdrop_->clip = background.bounds().grown(-inside["border"]);
    backdrop_->clipRadius = inside["radius"];
    closeButton_ = popup_.add<Button>(frames.sub("bt_close"), [this, closeReason] { hide(closeReason); });
    closeButton_->setPictures("images/popup/btn_close.png");
    closeButton_->id = "bt_close";
}

Image& Popup::addSun(const Box& box, double degreesPerStep)
{
    // Without a card look there is no backdrop, and the sun goes straight onto the card,
    // unclipped.
    auto& sun = (backdrop_ ? *backdrop_ : popup_).add<Image>("images/popup/sun.png", box);
    // The time of a full turn: 30 degrees per step make 12 steps of 500 ms, so 6 seconds. The step
    // must not be 0.
    spin(sun, std::chrono::duration_cast<Millis>(sunStepTime * (360 / degreesPerStep)));
    return sun;
}

void Popup::startSpinner()
{
    // Removes an earlier spinner first, so that repeated calls leave just one.
    stopSpinner();
    spinner_ = popup_.add<Spinner>(Point{}, game.layout.getFrame("spinner", "popup_card").w);
    spinner_->id = "spinner";
}

void Popup::stopSpinner()
{
    spinner_.remove();
}

Millis Popup::animationTime() const
{
    return style_.family == PopupStyle::Family::Fast ? 100ms : 150ms;
}

void Popup::show()
{
    if (standsBesideMenu(game, style_.onTablet))
        popup_.x = game.layout.getFrame("beside_menu", "popup_card").x;
    // Content added after addCardLook would otherwise lie over the button.
    if (closeButton_)
        closeButton_->toFront();
    if (style_.tellsScreen)
        tellCurrentScreen(game, PopupChange::show, showHookDelay);
    bgAlpha_.animate({.time = animationTime(), .alpha = 1});
    popIn(popup_, animationTime(), [this] {
        game.popups.Current_MO_Ref = *this;
        tell(ModalPhase::end_show);
    });
    tell(ModalPhase::start_show);
}

void Popup::hide(const HideReason& reason)
{
    // The first reason wins; later calls do nothing, so the popup reports and removes itself once.
    if (std::exchange(hiding_, true))
        return;
    game.popups.Current_MO_Ref = {};
    // A second tap on a fading card must not act again.
    add<Rectangle>(Box{0, 0, stage().size().w, stage().size().h}, palette::clear).swallowTouches();
    // A hide may come while the dim is still fading in.
    bgAlpha_.cancelAnimations();
    bgAlpha_.animate({.time = animationTime(), .alpha = 0});
    // The reason is copied, because the caller's object may be gone by the time the animation
    // ends.
    popOut(popup_, animationTime(), [this, reason] {
        tell(ModalPhase::end_hide, reason);
        removeSelf();
    });
    if (style_.tellsScreen)
        tellCurrentScreen(game, PopupChange::hide, hideHookDelay);
    tell(ModalPhase::start_hide, reason);
    // Runs when the hide starts, after the listener has heard start_hide, and not when the card
    // has gone.
    onHide(reason);
}

void Popup::handleBackKey()
{
    // The back key acts as the cancel button where there is one, so that button's own action
    // decides what happens. Otherwise the popup hides with "close", or with 0 if it has no name.
    if (cancelButton)
        cancelButton->release();
    else
        hide(MOName().empty() ? HideReason(0) : HideReason("close"));
}

void Popup::tell(ModalPhase phase, const HideReason& reason)
{
    // The listener is optional.
    if (listener_)
        stage().loop().dispatch([&] { listener_({phase, style_.kind, reason}); });
}

} // namespace kelvaro
