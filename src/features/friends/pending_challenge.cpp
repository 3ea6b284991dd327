#include "features/friends/pending_challenge.h"

#include "rules/events.h"
#include "ui/game.h"

namespace kelvaro::friends {
namespace {

constexpr Millis creationTimeout = 15s;
constexpr Millis parkingTime = 60s;

} // namespace

struct PendingChallenge::Attempt {
    ChallengeOrder order;
    Lifetime owner;
    /// Set from the moment that a duel is due.
    std::optional<ChallengeId> invitID;
    /// What the server's reply named.
    std::optional<ChallengeId> request;
    bool hasFailed = false;

    UserId opponentID() const { return order.opponent.id; }

    /// Whether it accepts a friend's challenge whose request it knows; one from a notification may name none.
    bool answersKnownRequest() const { return order.answers && !order.answers->empty(); }

    /// Not every server names the opponent.
    bool fits(const GameCreated& duel) const
    {
        return duel.player2.id == 0 || duel.player2.id == opponentID();
    }

    void tellOnce(Callback ChallengeOrder::*what)
    {
        const Callback callback = std::exchange(order.*what, {});
        if (callback && !owner.expired())
            callback();
    }
};

PendingChallenge::PendingChallenge(Game& game, CrossingTest takeCrossing)
    : game_(game), takeCrossing_(std::move(takeCrossing)), life_(game.lifetime.loop()),
      waiting_(life_.loop()), parking_(life_.loop())
{
}

void PendingChallenge::send(Scope& owner, ChallengeOrder order)
{
    // A duel that was parked before this challenge cannot be its outcome.
    abandon();
    const std::optional<ChallengeId> answered = order.answers;
    attempt_ = std::make_shared<Attempt>(
        Attempt{.order = std::move(order), .owner = owner.lifetime(), .invitID = answered});
    game_.waitScreen.appear();

    Observer& presence = game_.PHManager.observer;
    presence.addObs(waiting_, events::gameCreationFailed, [this](NoData) { fail(); });
    presence.addObs(waiting_, events::gameRequestCancelled, [this](const ChallengeCancelled& cancelled) {
        // The event may name another friend's request, or none. An accept learns from the reply
        // whether the friend's still stood; once the server has paired the two, nothing withdraws the duel.
        if (attempt_->answersKnownRequest())
            return;
        // Before a duel is due, only a refusal can concern this challenge.
        if (attempt_->invitID || cancelled.reason == CancelReason::declined)
            fail();
    });
    // The server forgets the challenge of a player who drops out, and the lobby would never hear of that.
    presence.close.connect(waiting_, [this](const ChannelClose& close) {
        if (!close.asked)
            fail();
    });
    game_.server.challengeFriend(
        life_, attempt_->opponentID(),
        [this, attempt = attempt_](const Reply<ChallengeReply>& reply) { handleReply(*attempt, reply); });
}

void PendingChallenge::handleReply(Attempt& attempt, const Reply<ChallengeReply>& reply)
{
    if (&attempt != attempt_.get()) {
        // A newer attempt replaces the request on the server, and may even be given the same one.
        if (attempt.hasFailed && !reply.isError && !isUnderWay())
            game_.server.cancelChallenge(reply.body.id);
        return;
    }
    if (reply.isError)
        return fail();
    if (attempt.answersKnownRequest() && reply.body.id != *attempt.order.answers) {
        // The friend's challenge had ended before the accept reached the server, which took it for a new one.
        attempt.request = reply.body.id;
        attempt.tellOnce(&ChallengeOrder::onEnded);
        return fail();
    }

    const bool isDuelDue = takeCrossing_(attempt.opponentID()) || attempt.invitID;
    attempt.invitID = attempt.request = reply.body.id;
    if (auto parked = takeParkedDuel(); parked && attempt.fits(*parked))
        return openLobby(std::move(parked));
    if (!isDuelDue)
        return openLobby(std::nullopt);
    waiting_.after(creationTimeout, [this] { fail(); });
    attempt.tellOnce(&ChallengeOrder::onAnswered);
}

void PendingChallenge::handleGameCreated(const GameCreated& duel)
{
    if (attempt_ && attempt_->invitID && attempt_->fits(duel))
        return openLobby(duel);
    parking_.cancel();
    game_.store.setObjectForKey(keys::waiting_game_created, duel);
    parking_.after(parkingTime, [this] { takeParkedDuel(); });
}

void PendingChallenge::abandon()
{
    takeParkedDuel();
    if (isUnderWay())
        end();
}

void PendingChallenge::openLobby(std::optional<GameCreated> duel)
{
    const std::shared_ptr<Attempt> attempt = end();
    game_.GAME_ORIGIN = attempt->order.origin;
    LobbyOpponent opponent = attempt->order.opponent;
    if (duel) {
        if (const auto played = game_.store.getObjectForKey(keys::opponent_confrontation))
            duel->player2.nbGames = *played;
        game_.store.removeObjectForKey(keys::opponent_confrontation);
        duel->player1.id = game_.store.valueForKey(keys::profil).id;
        duel->player2.id = opponent.id;
        opponent.nbGames = duel->player2.nbGames;
    }
    game_.screens.gotoScene(screens::waiting_opponent, game_.screens.forward(),
                            {std::move(opponent), attempt->invitID.value_or(ChallengeId()), std::move(duel)});
}

void PendingChallenge::fail()
{
    const std::shared_ptr<Attempt> attempt = end();
    attempt->hasFailed = true;
    if (attempt->request)
        game_.server.cancelChallenge(*attempt->request);
    game_.alerts.showAlert(game_.texts.string("ERROR"), game_.texts.string("ERROR_CHALLENGE_FAILED"));
    attempt->tellOnce(&ChallengeOrder::onFailed);
}

std::shared_ptr<PendingChallenge::Attempt> PendingChallenge::end()
{
    std::shared_ptr<Attempt> attempt = std::exchange(attempt_, nullptr);
    waiting_.cancel();
    game_.waitScreen.disappear();
    attempt->tellOnce(&ChallengeOrder::onAnswered);
    return attempt;
}

std::optional<GameCreated> PendingChallenge::takeParkedDuel()
{
    parking_.cancel();
    const auto parked = game_.store.getObjectForKey(keys::waiting_game_created);
    game_.store.removeObjectForKey(keys::waiting_game_created);
    return parked ? std::optional(*parked) : std::nullopt;
}

} // namespace kelvaro::friends
