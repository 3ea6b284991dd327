/*
 * Builds a card from one reading of the stored profile: the division, the help slots, and the wait
 * as text. Its help button swaps this popup for the friend picker, by way of the connect popup
 * when no social account is linked. A missing help count or wait is taken as zero.
 */
#include "features/lives/division_locked.h"

#include "features/lives/link_popups.h"
#include "features/lives/popup_parts.h"
#include "features/lives/request_pickers.h"
#include "ui/game.h"
#include "ui/kit/palette.h"

#include <algorithm>

namespace kelvaro::lives {
namespace {

constexpr int helpSlots = 3;

std::string waitText(const Localizable& texts, Millis wait)
{
    // A wait already over is raised to zero, and a started minute is dropped: 5,430,000 ms is 90.5
    // minutes, hence 90, which gives 1 hour and 30 minutes.
    const auto minutes = std::chrono::floor<std::chrono::minutes>(std::max(wait, 0ms));
    return std::to_string(minutes / 1h) + texts.string("TIME_HOURS") + " " +
           std::to_string((minutes % 1h).count()) + texts.string("TIME_MIN");
}

} // namespace

MODivisionLocked::MODivisionLocked(Stage& stage, Game& game, PopupListener listener)
    : Popup(stage, game, {.MOName = "division_locked", .kind = "mo_division_locked"}, std::move(listener))
{
    const UserProfile profile = game.store.valueForKey(keys::profil);
    const LayoutFrame frames = popupFrames(game, "division_locked");
    const Localizable& texts = game.texts;

    addCardLook(frames, "close");
    card().add<Label>(texts.string("LOCKED_DIVISION_TITLE", {profile.statistics.division}),
                      frames.sub("title"), LabelStyle{.fit = Fit::Block});
    addListBackground(card(), frames.sub("body_bg"));
    addHelpers(frames, profile.nbHelpNeeded.value_or(0));
    card().add<Image>("images/popup/division_blocked/arrow.png", frames.sub("white_arrow"));
    card().add<Image>("images/popup/division_blocked/img_division_up.png", frames.sub("up_icon"));
    addSocialIcon(addBlueButton(card(), frames.sub("ask_help_btn"), texts.string("LOCKED_DIVISION_BTN"),
                                [this] { askForHelp(); }),
                  frames.sub("fb_icon"), "images/popup/division_blocked/icn_fb.png");
    card().add<Label>(
        texts.string("LOCKED_ALTERNATIVE", {waitText(texts, profile.unblockedIn.value_or(0ms))}),
        frames.sub("wait_label"));
}

void MODivisionLocked::addHelpers(const LayoutFrame& frames, int nbHelpNeeded)
{
    card().add<Label>(game.texts.string("LOCKED_DIVISION_ASK", {nbHelpNeeded}), frames.sub("subtitle_ask"),
                      LabelStyle{.color = palette::quiet});
    const LayoutFrame friends = frames.sub("friends");
    const LayoutFrame tick = frames.sub("tick");
    // Ticks fill from slot 1 as the need falls: with 3 needed there are none, with 2 slot 1 has
    // one, with 1 or 0 slots 1 and 2 do. The layout must hold x1 to x3 and y1 to y3, and the
    // tick's own position is an offset from its slot.
    for (int slot = 1; slot <= helpSlots; ++slot) {
        const std::string number = std::to_string(slot);
        const Point place{friends["x" + number], friends["y" + number]};
        card().add<Image>("images/popup/division_blocked/placeholder_friend" + number + ".png",
                          friends.at(place));
        // The last help lifts the lock, so its slot has no tick to show.
        if (slot < helpSlots && nbHelpNeeded <= helpSlots - slot)
            card().add<Image>("images/popup/division_blocked/friend_valid.png",
                              tick.at(place + tick.position()));
    }
}

void MODivisionLocked::askForHelp()
{
    game.sounds.PlayClicButtonSound();
    hide("close");
    // Holds the game and not this popup, which has already been told to hide when the picker
    // opens.
    const auto openPicker = [&game = game] { game.popups.open<MOAskForHelp>(); };
    if (game.store.valueForKey(keys::profil).facebookId)
        openPicker();
    else
        game.popups.open<MOConnectFacebook2>(openPicker, "unlock_division");
}

} // namespace kelvaro::lives
