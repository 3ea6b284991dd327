// What one feature offers to the others and to the system's events, without anyone having to include it.
// Screens that implement an interface are found with Screens::find or Screens::currentAs.
#pragma once

#include "engine/display/group.h"
#include "rules/events.h"

namespace kelvaro {

/// The two duel screens.
class DuelHooks {
public:
    enum class EndReason {
        game_succeed,
        player_left,
        pause_app,
        connection_error,
        unknown_error,
        error_404,
        error
    };

    virtual ~DuelHooks() = default;
    virtual void pauseGame() = 0;
    virtual void surrender() = 0;
    virtual void gameFinished(EndReason reason) = 0;
    /// The server has seen the opponent leave, and says what it booked.
    virtual void opponentLeft(const DuelVerdict& verdict) = 0;
};

/// The home screen's hearts counter.
class HeartsHooks {
public:
    virtual ~HeartsHooks() = default;
    /// Writes the lives and the countdown into the stored profile.
    virtual void saveHearts() = 0;
    /// Shows the stored lives afresh.
    virtual void refreshHearts() = 0;
};

/// The friends screen.
class FriendListHooks {
public:
    virtual ~FriendListHooks() = default;
    virtual void handleUpdateEvent(const std::vector<FriendRecord>& removed,
                                   const std::vector<FriendRecord>& added) = 0;
};

/// The head-to-head screen.
class FriendStatsHooks {
public:
    virtual ~FriendStatsHooks() = default;
    virtual void showList(const FriendStatsMap& statistics) = 0;
};

/// The results of a friend duel, which answer that friend's challenge themselves.
class RematchHooks {
public:
    virtual ~RematchHooks() = default;
    /// Returns whether the screen has taken the request. It may be offered one that it has already heard of.
    virtual bool takeRematchRequest(const ChallengeId& request, const Challenger& from) = 0;
};

/// The queue of incoming challenges, and the wait for the duel that an accepted or sent challenge leads to.
class Invitations {
public:
    virtual ~Invitations() = default;
    virtual void addInvit(const ChallengeId& request, const Challenger& from) = 0;
    virtual void checkInvit() = 0;
    /// The server has ended a challenge. Unless that was the player's own, its popup closes or its held
    /// invitation is dropped: the one that the server names, or else the newest.
    virtual void handleRequestCancelled(const ChallengeCancelled& cancelled) = 0;
    virtual void handleAppSuspend() = 0;
    /// Forgets everything, without telling the server.
    virtual void handleSignOut() = 0;
    /// Accepts a challenge that came as a notification, by challenging back.
    virtual void acceptFromNotification(const ChallengeRequest& request) = 0;
    /// A duel was created while neither the lobby nor the search was waiting for it.
    virtual void handleGameCreated(const GameCreated& duel) = 0;
};

/// The tablet's side menu.
class SideMenu : public Group {
public:
    using Group::Group;

    /// Shows the stored avatar and name afresh.
    virtual void updateOptionGroup() = 0;
    virtual void updateMessageBadge(int count) = 0;
    virtual void changeView(int index) = 0;
};

} // namespace kelvaro
