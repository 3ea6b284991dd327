// The challenges between friends, from the request to the duel or to its cancelling.
#pragma once

#include "server/core/play/duels.h"

namespace kelvaro::server {

/// A player has at most one challenge out. Accepting one is challenging back.
class Challenges {
public:
    Challenges(Storage& storage, Duels& duels, Presence& presence, Timers& timers)
        : storage_(storage), duels_(duels), presence_(presence), timers_(timers)
    {
        duels_.onSeatGivenUp = [this](UserId user) { tellOwedEndSoon(user); };
    }
    ~Challenges() { duels_.onSeatGivenUp = {}; }
    Challenges(const Challenges&) = delete;
    Challenges& operator=(const Challenges&) = delete;

    /// Gives the id of the request: a new one, the one that this repeats, or the one that this accepts.
    ChallengeId challenge(UserId sender, UserId target);

    bool isChallenging(UserId sender, UserId target) const;

    /// Cancels or declines. False when the request is neither from nor to `user`; a spent one is no fault.
    bool remove(UserId user, const ChallengeId& id);

    /// Cancels the sender's challenge, if there is one.
    void withdraw(UserId sender);

    /// Delivers the invitations that came while the player was offline, and the end of one that they still
    /// hold.
    void catchUp(UserId user);

private:
    struct Request {
        std::int64_t id = 0; ///< Grows with time.
        UserId sender = 0;
        UserId target = 0;
        bool delivered = false;
        Timer expiry;
    };

    /// The end of a player's newest invitation, to be told once they are free.
    struct OwedEnd {
        std::int64_t request = 0;
        Timer telling;
    };

    void deliver(Request& request);
    void expire(UserId sender);
    void drop(UserId sender);
    void tellTarget(const Request& request, CancelReason reason);
    bool hasOwnUnderWay(UserId user) const;
    void tellOwedEndSoon(UserId target);
    void tellOwedEnd(UserId target);
    std::vector<Request*> invitationsOf(UserId target);

    Storage& storage_;
    Duels& duels_;
    Presence& presence_;
    Timers& timers_;
    std::unordered_map<UserId, Request> bySender_;
    /// Those whose game was not told that the newest invitation it was sent has ended, because their own
    /// challenge or friend duel was under way, or they were offline. Each holds the telling once they are
    /// free.
    std::unordered_map<UserId, OwedEnd> owedEnds_;
};

} // namespace kelvaro::server
