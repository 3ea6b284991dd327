/*
 * Shows whether the player appears online or busy, and changes that with a tap. A tap slides the
 * knob, swaps its picture and text halfway, and sends the new state once the slide is over. While
 * isChanging_ is set, further taps and outside refreshes are ignored; the server's reply clears it
 * and puts the switch back on the stored state, whether the request succeeded or not.
 */
#include "features/account/online_switch.h"

#include "features/account/account_requests.h"
#include "features/account/ma_account.h"
#include "ui/game.h"
#include "ui/kit/label.h"

namespace kelvaro::account {
namespace {

constexpr Millis knobTime = 150ms;

} // namespace

OnlineSwitch::OnlineSwitch(Stage& stage, Game& game, const LayoutFrame& frame)
    : Button(stage, frame, [this] { flip(); }), game_(game), knob_(add<Group>()),
      knobPicture_(knob_.add<Image>("images/option/switch_online.png", Box{0, 0, frame.w / 2, frame.h})),
      label_(
          knob_.add<Label>("", Box{0, frame.get("lb_y", 0), frame["lb_w"]}, LabelStyle{.size = frame.font}))
{
    id = "online_switch";
    add<Image>("images/option/bg_online_switch.png", Box{0, 0, frame.w, frame.h});
    // The knob was created in the member initialisers, before the background, which would
    // otherwise cover it.
    knob_.toFront();
    showStoredState();
}

void OnlineSwitch::showStoredState()
{
    if (isChanging_)
        return;
    // The knob is half as wide as the switch, so its centre rests a quarter of the width from the
    // middle: at -30 for online and 30 for busy when the width is 120.
    knob_.x = endFor(appearsOnline(game_));
    dress(appearsOnline(game_));
}

void OnlineSwitch::flip()
{
    if (isChanging_ || refusesStatusSpam(game_))
        return;
    // This must come before isChanging_ is set, since showStoredState does nothing during a
    // change. The slide thus starts from the stored end.
    showStoredState();
    isChanging_ = true;
    const bool online = !appearsOnline(game_);
    scope().after(knobTime / 2, [this, online] { dress(online); });
    knob_.animate({.time = knobTime, .x = endFor(online)}, [this, online] { send(online); });
}

void OnlineSwitch::send(bool online)
{
    sendOnlineState(game_, scope(), online ? PresenceState::available : PresenceState::busy,
                    [this](const ServerReply&) {
                        isChanging_ = false;
                        showStoredState();
                        if (auto* account = game_.screens.currentAs<AccountScreen>())
                            account->showStoredState();
                    });
}

void OnlineSwitch::dress(bool online)
{
    knobPicture_.setFile(online ? "images/option/switch_online.png" : "images/option/switch_busy.png");
    label_.setText(game_.texts.string(online ? "STATE_SWITCH_ON" : "STATE_SWITCH_OFF"));
}

} // namespace kelvaro::account
