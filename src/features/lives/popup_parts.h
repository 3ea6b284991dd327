// The pieces that the popups about lives and social friends have in common.
#pragma once

#include "ui/kit/buttons.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::lives {

/// The frames of one of these popups.
LayoutFrame popupFrames(const Game& game, std::string_view key);

Button& addGreenButton(Group& card, const LayoutFrame& frame, const std::string& text, Callback onRelease);
Button& addBlueButton(Group& card, const LayoutFrame& frame, const std::string& text, Callback onRelease);

/// Puts the social network's icon before a button's label and centres the pair. The frame holds the icon's
/// size and the "gap" between them; the label must have left that room.
void addSocialIcon(Button& button, const LayoutFrame& icon,
                   const File& file = "images/popup/invite_friends/icn_FB.png");

/// The button that offers to link the account, at that height of the card.
Button& addConnectButton(Game& game, Group& card, double y, Callback onRelease);

/// The dark well behind a list.
void addListBackground(Group& card, const LayoutFrame& frame);

/// Starts a list's row with its cell, and a person's picture at the frame "avatar". Returns the group, at the
/// middle of the row, to which the rest of the cell is added.
Group& addPersonCell(Game& game, Group& row, const LayoutFrame& cell, const std::string& picture);

/// The address of someone's picture at the social network, at the size of a cell's "avatar".
std::string socialPicture(const Game& game, const LayoutFrame& cell, const std::string& socialId);

} // namespace kelvaro::lives
