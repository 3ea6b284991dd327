/*
 * Maps the server's replies onto structs, each `members` naming the JSON members of one object.
 * Lists of records sit under `data`, or under `users` and `friends` for the ladder, and go through
 * the `members` of their entry type. The structs declared for these replies keep no unknown
 * members, unlike the friend records nested in one of them. Only the duels against friends are
 * reshaped afterwards, into the map that the store keeps.
 */
#include "rules/replies.h"

#include "rules/json.h"

namespace kelvaro {

void SessionReply::members(JsonValue& json)
{
    json("token", token);
}

// Both `name` and `from` may be absent: `senderName()` prefers `name`, falls back to `from`, and
// gives an empty text without either.
void LifeNotification::members(JsonValue& json)
{
    json("id", id);
    json("facebookId", facebookId);
    json("name", name);
    json("from", from);
}

void NotificationsReply::members(JsonValue& json)
{
    json("data", data);
}

void FriendsReply::members(JsonValue& json)
{
    json("totalCount", totalCount);
    json("data", data);
}

void HeadToHead::Opponent::members(JsonValue& json)
{
    json("id", id);
    json("avatar", avatar);
}

void HeadToHead::members(JsonValue& json)
{
    json("opponent", opponent);
    json("nbGames", nbGames);
    json("nbWins", nbWins);
    json("nbDraws", nbDraws);
}

// Losses are not sent, so they are what remains of the games: 10 games with 5 wins and 2 draws
// give 3 losses. A friend listed twice keeps the later entry, as the assignment replaces the whole
// value.
FriendStatsMap FriendsStatsReply::byFriend() const
{
    FriendStatsMap map;
    for (const HeadToHead& entry : data) {
        map[entry.opponent.id] = {.w = entry.nbWins,
                                  .d = entry.nbDraws,
                                  .l = entry.nbGames - entry.nbWins - entry.nbDraws,
                                  .nbGames = entry.nbGames,
                                  .avatar = entry.opponent.avatar};
    }
    return map;
}

void FriendsStatsReply::members(JsonValue& json)
{
    json("data", data);
}

void CategoryStats::members(JsonValue& json)
{
    json("categorySlug", categorySlug);
    json("nbCorrectAnswers", nbCorrectAnswers);
    json("nbAnswers", nbAnswers);
}

void CategoriesReply::members(JsonValue& json)
{
    json("data", data);
}

void LadderEntry::Statistics::members(JsonValue& json)
{
    json("totalScore", totalScore);
    json("rank", rank);
}

void LadderEntry::members(JsonValue& json)
{
    json("id", id);
    json("username", username);
    json("avatar", avatar);
    json("statistics", statistics);
}

void LadderReply::members(JsonValue& json)
{
    json("users", users);
    json("friends", friends);
    json("nbUsers", nbUsers);
}

// Here the division is passed without the bounds that a profile puts on it.
void DivisionCount::members(JsonValue& json)
{
    json("division", division);
    json("count", count);
}

void DivisionsReply::members(JsonValue& json)
{
    json("data", data);
}

void ChallengeReply::members(JsonValue& json)
{
    json("id", id);
}

void QuestionsReply::members(JsonValue& json)
{
    json("data", data);
}

} // namespace kelvaro
