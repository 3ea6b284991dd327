// The road from sending or accepting a challenge to the lobby. The server's reply and the created duel may
// come in either order, and the duel may never come.
#pragma once

#include "engine/core/scope.h"
#include "rules/replies.h"
#include "services/server_reply.h"
#include "ui/params/lobby_params.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::friends {

struct ChallengeOrder {
    LobbyOpponent opponent;
    /// The friend's own challenge, when this one accepts it. A duel is then due at once and is waited for
    /// under the busy overlay; otherwise the player waits for the friend in the lobby.
    std::optional<ChallengeId> answers;
    /// Names the start of the duel for its analytics. It becomes the game's `GAME_ORIGIN` on the way to the
    /// lobby.
    std::string_view origin;
    /// Comes once: with the server's reply, or with the attempt's end if that is sooner.
    Callback onAnswered;
    /// The attempt has ended without a duel. The alert is already seen to.
    Callback onFailed;
    /// The friend's challenge that this one answers had ended before it; comes just before `onFailed`.
    Callback onEnded;
};

class PendingChallenge {
public:
    /// Asked when the server has accepted a challenge. If that friend's own is being held, it drops it and
    /// returns true.
    using CrossingTest = std::function<bool(UserId friendId)>;

    PendingChallenge(Game& game, CrossingTest takeCrossing);

    /// Replaces any attempt under way. The attempt outlives `owner`, but the order's callbacks do not.
    void send(Scope& owner, ChallengeOrder order);
    bool isUnderWay() const { return attempt_ != nullptr; }

    /// Opens the lobby if a duel is due. Otherwise parks it for a minute, for the reply that it has
    /// overtaken.
    void handleGameCreated(const GameCreated& duel);

    /// Forgets the attempt and the parked duel, without a word to the player or the server.
    void abandon();

private:
    struct Attempt;

    void handleReply(Attempt& attempt, const Reply<ChallengeReply>& reply);
    void openLobby(std::optional<GameCreated> duel);
    void fail();
    std::shared_ptr<Attempt> end();
    std::optional<GameCreated> takeParkedDuel();

    Game& game_;
    CrossingTest takeCrossing_;
    std::shared_ptr<Attempt> attempt_;
    Scope life_;
    Scope waiting_;
    Scope parking_;
};

} // namespace kelvaro::friends
