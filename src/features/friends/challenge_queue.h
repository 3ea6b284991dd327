// Holds a friend's challenge until the screen allows its popup, and sends the player's own challenges.
#pragma once

#include "features/friends/pending_challenge.h"
#include "ui/screen/hooks.h"

namespace kelvaro::friends {

class ChallengeQueue final : public Invitations {
public:
    explicit ChallengeQueue(Game& game);

    /// The one that the application has given the game.
    static ChallengeQueue& of(const Game& game);

    /// Challenges a friend, or accepts their challenge, and takes the player to the lobby or says why not.
    void challenge(Scope& owner, ChallengeOrder order) { pending_.send(owner, std::move(order)); }

    /// Replaces any invitation that is held. One that has not been shown within a minute is declined.
    void addInvit(const ChallengeId& request, const Challenger& from) override;
    void checkInvit() override;
    bool hasInvit() const { return currentInvit_.has_value(); }

    void handleRequestCancelled(const ChallengeCancelled& cancelled) override;
    void handleAppSuspend() override;
    void handleSignOut() override;
    void acceptFromNotification(const ChallengeRequest& request) override;
    void handleGameCreated(const GameCreated& duel) override { pending_.handleGameCreated(duel); }

private:
    enum class Farewell { Decline, Silent };

    struct Invitation {
        ChallengeId ID;
        Challenger user;
    };

    bool isHeldBack() const;
    bool hasOwnChallengeOut() const;
    void consumeInvit(const Invitation& invitation);
    void killInvit(Farewell farewell);
    /// Returns whether the held invitation was that friend's.
    bool dropInvitFrom(UserId friendId);
    /// The challenge popup, or only the one that shows that request.
    void closePopup(const std::optional<ChallengeId>& request = std::nullopt) const;

    Game& game_;
    PendingChallenge pending_;
    std::optional<Invitation> currentInvit_;
    Scope life_;
    Task currentTimer_;
    Task timeoutTimer_;
};

} // namespace kelvaro::friends
