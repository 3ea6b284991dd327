// The friends screen: who is online, and the place to add, remove and challenge friends.
#pragma once

#include "features/friends/friend_list.h"
#include "features/friends/friends_panel.h"
#include "ui/screen/hooks.h"
#include "ui/screen/screen.h"

namespace kelvaro {
class ScrollView;
}

namespace kelvaro::friends {

class FriendsScreen final : public Screen, public FriendListHooks {
public:
    FriendsScreen(Stage& stage, Game& game);

    void handleUpdateEvent(const std::vector<FriendRecord>& removed,
                           const std::vector<FriendRecord>& added) override;
    void handleBack() override;

private:
    void willShow() override;
    void didShow() override;

    ScrollView& addScrollView();
    FriendList& addList(std::string_view frame, std::string title, std::string empty);
    void addTopBarButtons();

    void fillLists();
    void arrange(Millis time);
    void loadFaces();
    /// Puts the friend into the list that their state belongs in, and takes them out of the other.
    void placeFriend(FriendRecord record);
    void followPresence(UserId friendId);
    void followStoredFriends();
    void handleFriendAdd(const Reply<FriendsReply>& reply);

    void manageEditAlpha();
    void act(FriendsPanel::Action action);
    void switchMode(ListMode mode);
    std::vector<FriendRecord> tickedFriends() const;
    void removeFriends(const std::vector<FriendRecord>& leaving);

    void challenge(const FriendRecord& opponent);

    ScrollView& sv_;
    FriendsPanel& panel_;
    FriendList& onlineList_;
    FriendList& offlineList_;
};

} // namespace kelvaro::friends
