/*
 * Maps the records carried by the game's channel events to and from JSON, one `members` for each
 * record.
 */
#include "rules/events.h"

#include "rules/json.h"

namespace kelvaro {

void NamedPlayer::members(JsonValue& json)
{
    json("username", username);
}

void FriendStateChange::members(JsonValue& json)
{
    json("id", id);
    json("state", state);
}

void Challenger::members(JsonValue& json)
{
    json("id", id);
    json("username", username);
    json("avatar", avatar);
}

// `isComplete` looks at `user.id` alone, so a request without its own `id` can still count as
// complete.
void ChallengeRequest::members(JsonValue& json)
{
    json("id", id);
    json("user", user);
    json("nbGames", nbGames);
}

void ChallengeCancelled::members(JsonValue& json)
{
    json("reason", reason);
    json("id", id);
}

void DuelVerdict::members(JsonValue& json)
{
    // Being optional, `counts` keeps "not said" apart from false.
    json("counts", counts);
    json("score", score);
    json("answers", answers);
    json("opponentScore", opponentScore);
    json("opponentAnswers", opponentAnswers);
}

void TakenAnswer::members(JsonValue& json)
{
    json("index", index);
    // Bounded by 0 and the round's 10 s, as in the answers themselves; `opponentTime` is given no
    // bounds.
    json("time", time, std::chrono::milliseconds::zero(), std::chrono::milliseconds(TIME_ROUND));
    json("opponentTime", opponentTime);
}

void AlreadyConnected::members(JsonValue& json)
{
    json("channel", channel);
}

} // namespace kelvaro
