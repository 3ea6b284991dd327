// The two popups behind the friends screen's add button. Both also lead to adding a friend by name.
#pragma once

#include "features/lives/friend_picker.h"

namespace kelvaro::friends {

/// For a linked account: invites social friends who do not play yet.
class AddFriendFB final : public lives::FriendPicker {
public:
    AddFriendFB(Stage& stage, Game& game);
};

/// Offers to link the account, and gives way to AddFriendFB once it is linked.
class AddFriendNoFB final : public Popup {
public:
    AddFriendNoFB(Stage& stage, Game& game);
};

/// Opens whichever of the two suits the stored profile.
void openAddFriends(Game& game);

} // namespace kelvaro::friends
