/*
 * Builds the two popups for adding friends and picks one by whether the stored profile has a
 * facebookId. The popup without a linked account can lead to the linked one, and both share
 * addByName, which closes them in favour of AddSpecificFriend.
 */
#include "features/friends/add_friend_popups.h"

#include "features/friends/add_specific_friend.h"
#include "features/lives/link_popups.h"
#include "features/lives/popup_parts.h"
#include "ui/game.h"

namespace kelvaro::friends {
namespace {

constexpr int closed = 0;
// Given only by AddFriendNoFB; AddFriendFB hands addByName an empty reason instead.
constexpr int addingByName = 2;

// Makes the handler for a popup's by-name button. It holds the popup by reference, which works
// because the button sits on that popup's own card. The popup is hidden before the next one is
// opened.
Callback addByName(Game& game, Popup& popup, HideReason reason)
{
    return [&game, &popup, reason = std::move(reason)] {
        game.sounds.PlayClicButtonSound();
        popup.hide(reason);
        game.popups.open<AddSpecificFriend>();
    };
}

} // namespace

AddFriendFB::AddFriendFB(Stage& stage, Game& game)
    : FriendPicker(stage, game,
                   {.MOName = "add_fb_friend",
                    .kind = "mo_invite_friends",
                    .title = game.texts.string("PICK_FB_FRIENDS_TITLE"),
                    .frames = game.layout.section("add_friend_fb"),
                    .placeholder = lives::PickerLook::Placeholder::Native,
                    .sentEvent = "virals:sent:friends",
                    .emptyText = "INVITE_PICKER_EMPTY",
                    .unlinkedText = "ADD_FRIENDS_NO_FB_DESCRIPTION"})
{
    lives::addBlueButton(card(), frames().sub("bt"), game.texts.string("SEND"), [this] { inviteToPlay(); });
    lives::addGreenButton(card(), frames().sub("bt_by_name"), game.texts.string("ADD_FRIENDS_NO_FB_BUTTON"),
                          addByName(game, *this, {}));
    // Written this->game because the constructor's parameter hides the member, and the lambda
    // captures only this. The picker is given the request as a callback, and the answer goes to
    // its listReceiver.
    loadFriends([this] { this->game.social.getInvitableFriends(scope(), listReceiver()); });
}

AddFriendNoFB::AddFriendNoFB(Stage& stage, Game& game)
    : Popup(stage, game, {.family = PopupStyle::Family::Slow})
{
    const LayoutFrame frames = game.layout.section("add_friend_nofb");
    addCardLook(frames, closed);
    addSun(frames.sub("sun"), frames.sub("sun")["step"]);
    card().add<Image>("images/popup/friend_mode/illu_friends.png", frames.sub("illustration"));
    card().add<Label>(game.texts.string("ADD_FRIENDS_NO_FB_TITLE"), frames.sub("title"));
    card().add<Label>(game.texts.string("ADD_FRIENDS_NO_FB_DESCRIPTION"), frames.sub("lb_description"),
                      LabelStyle{.fit = Fit::Block});
    // Of the fb_connect frame only y is used.
    lives::addConnectButton(game, card(), frames.sub("fb_connect").y, [this, &game] {
        game.sounds.PlayClicButtonSound();
        lives::linkFromPopup(
            game, *this, [&game] { game.popups.open<AddFriendFB>(); }, "addFriends");
    });
    lives::addGreenButton(card(), frames.sub("bt_by_name"), game.texts.string("ADD_FRIENDS_NO_FB_BUTTON"),
                          addByName(game, *this, addingByName));
}

void openAddFriends(Game& game)
{
    // Read afresh on every call, so an account linked since the last time gets the friend picker.
    if (game.store.valueForKey(keys::profil).facebookId)
        game.popups.open<AddFriendFB>();
    else
        game.popups.open<AddFriendNoFB>();
}

} // namespace kelvaro::friends
