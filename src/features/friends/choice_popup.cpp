/*
 * Builds the card and its two buttons, and passes the player's answer to the derived class as one
 * call of `choose`. Both buttons run closures made by the same lambda and share `hasChosen_`, so
 * whichever is pressed first decides.
 */
#include "features/friends/choice_popup.h"

#include "ui/game.h"
#include "ui/kit/buttons.h"

namespace kelvaro::friends {

ChoicePopup::ChoicePopup(Stage& stage, Game& game, const PopupStyle& style, std::string_view section)
    : Popup(stage, game, style), frames_(game.layout.section(section))
{
    sliceImage::newImage(card(), "images/popup/friend_mode/img.png", getFrame("bg")).swallowTouches();
}

Button& ChoicePopup::addButtons(const std::string& refusal, const std::string& acceptance)
{
    const auto choosing = [this](Choice choice) {
        return [this, choice] {
            // The flag is set before `choose` runs, so a second press on either button stops here,
            // even while the first is being handled.
            if (std::exchange(hasChosen_, true))
                return;
            game.sounds.PlayClicButtonSound();
            choose(choice);
        };
    };
    const LayoutFrame row = getFrame("buttons");
    addPictureButton(
        card(), {"images/popup/friend_mode/btn_accept.png", "images/popup/friend_mode/btn_accept_hover.png"},
        row.at({row["off_x"], row.y}), acceptance, choosing(Choice::Accept));
    // The offset is mirrored: an "off_x" of 120 puts accepting at 120 and refusing at -120.
    return addPictureButton(
        card(), {"images/popup/friend_mode/btn_cancel.png", "images/popup/friend_mode/btn_cancel_hover.png"},
        row.at({-row["off_x"], row.y}), refusal, choosing(Choice::Refuse));
}

} // namespace kelvaro::friends
