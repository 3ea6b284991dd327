// The default handler of the presence connection: the work that its events need whatever screen is shown.
#pragma once

#include "app/division_lock.h"
#include "app/social_friends_sync.h"
#include "rules/events.h"
#include "services/observer.h"

namespace kelvaro {

struct Game;
class PHPusher;

/// It is the handler of the game's `PHManager` for as long as it lives.
class PHBehavior : public ChannelHandler {
public:
    explicit PHBehavior(Game& game);
    ~PHBehavior() override;

    void CBConnected() override;
    void CBMessageReceived(const ChannelMessage& message) override;
    /// A close that nobody wanted raises the lost-connection overlay and leads to a new connection.
    void CBClose(const ChannelClose& close) override;

private:
    void takeProfile(const UserProfile& profile);
    void takeFriends(const std::vector<FriendRecord>& friends);
    void grantPremium();
    void takeFriendState(const FriendStateChange& change);
    void takeChallenge(const ChallengeRequest& request);
    void routeCreatedDuel(const GameCreated& duel);
    void endDesertedDuel(const DuelVerdict& verdict);
    void askToUpdate();
    void rejoin(const std::string& channel);
    void signOutByForce();

    Game& game_;
    PHPusher& master_;
    Scope scope_;
    DivisionLock divisionLock_;
    SocialFriendsSync friendsSync_;
};

} // namespace kelvaro
