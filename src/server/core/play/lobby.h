// The way into duels. It sees to it that a player does one thing at a time: search, challenge or duel.
#pragma once

#include "server/core/play/challenges.h"
#include "server/core/play/matchmaker.h"

namespace kelvaro::server {

/// What a player may not do is thrown as a `Refusal`.
class Lobby {
public:
    Lobby(Storage& storage, Presence& presence, Duels& duels, Timers& timers)
        : storage_(storage), presence_(presence), duels_(duels), matchmaker_(duels, presence, timers),
          challenges_(storage, duels, presence, timers)
    {
    }

    void search(UserId user, NetworkClass network);

    /// Also leaves a random duel that the search has led to.
    void stopSearching(UserId user);

    ChallengeId challenge(UserId user, UserId target);
    void removeChallenge(UserId user, const ChallengeId& id);

    void playerArrived(UserId user);

    /// A duel goes on: it has a socket of its own.
    void playerWentOffline(UserId user);

    /// Ends all that the player's previous session had under way.
    void displace(UserId user);

private:
    void requireReady(UserId user) const;

    Storage& storage_;
    Presence& presence_;
    Duels& duels_;
    Matchmaker matchmaker_;
    Challenges challenges_;
};

} // namespace kelvaro::server
