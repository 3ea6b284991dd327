// The queue for random duels.
#pragma once

#include "server/core/play/duels.h"

#include <list>

namespace kelvaro::server {

/// Two players of one division are paired at once. Anyone else looks round every second for the nearest
/// division, and gets a computer opponent when still alone after four.
class Matchmaker {
public:
    Matchmaker(Duels& duels, Presence& presence, Timers& timers)
        : duels_(duels), presence_(presence), timers_(timers)
    {
    }

    /// Does nothing for a player who is waiting already.
    void enter(UserId user, int division, Photos photos);
    void leave(UserId user);

private:
    struct Waiter {
        UserId user = 0;
        int division = bottomDivision;
        Photos photos = Photos::allowed;
        SteadyTime since;
        Timer nextLook;
    };

    bool isWaiting(UserId user) const;
    const Waiter* nearestTo(const Waiter& waiter) const;
    void lookLater(Waiter& waiter);
    void lookRound(Waiter& waiter);
    void startDuel(const Waiter& waiter, const Waiter* opponent);

    Duels& duels_;
    Presence& presence_;
    Timers& timers_;
    std::list<Waiter> queue_; ///< Longest wait first, and never more than one for each division.
};

} // namespace kelvaro::server
