// Keeps the player's friends at the game server in step with their friends at the social network.
#pragma once

#include "engine/core/scope.h"
#include "rules/profile.h"

namespace kelvaro {

struct Game;
struct SocialFriend;

class SocialFriendsSync {
public:
    explicit SocialFriendsSync(Game& game);

    /// Does nothing for a player without a linked account. It waits for the social network to be connected,
    /// unless a newer profile comes first.
    void start(const UserProfile& profile);

private:
    void sendChanges(const UserProfile& profile, const std::vector<SocialFriend>& listed);
    void applyChanges(const std::vector<FriendRecord>& removed, const std::vector<FriendRecord>& added);
    bool isSignedIn(UserId player) const;

    Game& game_;
    Scope asking_;
    Scope updating_;
};

} // namespace kelvaro
