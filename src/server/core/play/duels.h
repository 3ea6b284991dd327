// Runs the duels: seats their players, relays and scores answers, notices who leaves and has the outcome
// booked.
#pragma once

#include "server/core/channels/presence.h"
#include "server/core/play/duel_maker.h"
#include "server/core/storage/writer.h"

namespace kelvaro::server {

/// A player holds at most one seat. Calls about a player who holds none do nothing. What a player is told
/// after a duel is booked waits for the booking to be committed.
class Duels {
public:
    Duels(Storage& storage, StorageWriter& writer, DuelMaker& maker, Presence& presence, Sockets& sockets,
          Timers& timers, Host& host);

    /// Sends the players, who hold no seat, "game_created", or "game_creation_failed" when storage fails.
    void start(const Pairing& pairing);

    /// The duel in which the player holds a seat, over or not.
    const Duel* duelOf(UserId user) const;

    /// Whose seat that channel is, provided that they have not joined it yet.
    std::optional<UserId> awaitedOn(const DuelChannel& channel) const;
    void join(UserId user, SocketId socket);

    /// `answer.index` names a round of the duel.
    void answer(UserId user, const GameAnswer& answer);
    void pause(UserId user);

    /// Gives up the seat, and with it the duel unless that is over. Closes the seat's socket and sends the
    /// player their profile.
    void leave(UserId user);

    void dressComputer(UserId user, const BotReport& dress);

    /// Tells a player who is back online what they missed.
    void catchUp(UserId user);

    /// Told of each player who has given up their seat.
    std::function<void(UserId)> onSeatGivenUp;

private:
    Duel* find(UserId user);
    void relay(const Duel& duel, Side from, const RoundAnswer& answer);
    void confirm(const Duel& duel, Side from, int index);
    void watch(Duel& duel);
    void joiningTimeIsUp(Duel& duel);
    void forfeit(Duel& duel, Side leaver);
    void book(const Duel& duel, std::optional<Side> leaver);
    void tellStayer(UserId stayer, DuelId duel, const DuelVerdict& verdict);
    void finish(Duel& duel);
    void dissolve(Duel& duel);

    Storage& storage_;
    StorageWriter& writer_;
    DuelMaker& maker_;
    Presence& presence_;
    Sockets& sockets_;
    Timers& timers_;
    Host& host_;
    std::map<DuelId, Duel> duels_;
    std::unordered_map<UserId, Duel*> seated_;
};

} // namespace kelvaro::server
