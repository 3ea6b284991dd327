/*
 * Carries the player's profile, friends, statistics and options between JSON and structs. One
 * `members` per record serves both reading and writing, and a profile reaches its friends, games
 * and statistics through their own `members`. Records that end with `json.rest(unknown)` hold on
 * to what they do not name. Two helpers beside them index friends by id and tell whether the
 * division is locked.
 */
#include "rules/profile.h"

#include "rules/json.h"

namespace kelvaro {

namespace {

/// Far above any cap, and small enough to multiply a duration by.
constexpr int mostLives = 1000;

} // namespace

// The records that every profile carries name their members in the order of the names, the order in which
// texts hold them: so they are written as they come, with nothing to put in order afterwards.

void UserStatistics::members(JsonValue& json)
{
    // Divisions count downwards, so the top one is the lower bound and the bottom one the upper.
    json("bestDivision", bestDivision, topDivision, bottomDivision);
    json("currentStreak", currentStreak);
    json("division", division, topDivision, bottomDivision);
    json("highScore", highScore);
    json("lastGameAt", lastGameAt);
    json("longestLosingStreak", longestLosingStreak);
    json("longestWinningStreak", longestWinningStreak);
    json("nbDraws", nbDraws);
    json("nbDrawsForSeason", nbDrawsForSeason);
    json("nbGames", nbGames);
    json("nbGamesForSeason", nbGamesForSeason);
    json("nbPointsForSeason", nbPointsForSeason);
    json("nbWins", nbWins);
    json("nbWinsForSeason", nbWinsForSeason);
    json("playTime", playTime);
    json("rank", rank);
    json("season", season);
    json("totalScore", totalScore);
    json.rest(unknown);
}

void SeasonGameEntry::Player::members(JsonValue& json)
{
    json("score", score);
    json.rest(unknown);
}

void SeasonGameEntry::Opponent::members(JsonValue& json)
{
    json("avatar", avatar);
    json("country", country);
    json("id", id);
    json("score", score);
    json("username", username);
    json.rest(unknown);
}

void SeasonGameEntry::members(JsonValue& json)
{
    json("id", id);
    json("player1", player1);
    json("player2", player2);
    json.rest(unknown);
}

void FriendRecord::Statistics::members(JsonValue& json)
{
    json("division", division, topDivision, bottomDivision);
    json.rest(unknown);
}

void FriendRecord::members(JsonValue& json)
{
    json("avatar", avatar);
    json("facebookId", facebookId);
    json("id", id);
    json("isBlocked", isBlocked);
    json("nbDraws", nbDraws);
    json("nbGames", nbGames);
    json("nbWins", nbWins);
    json("state", state);
    json("statistics", statistics);
    json("username", username);
    json.rest(unknown);
}

// Copies the records into a map. When an id occurs twice the later record replaces the earlier
// one, and entries without an id all share the key 0.
FriendMap friendsById(const std::vector<FriendRecord>& friends)
{
    FriendMap map;
    for (const FriendRecord& record : friends)
        map.insert_or_assign(record.id, record);
    return map;
}

void FriendStatsEntry::members(JsonValue& json)
{
    json("w", w);
    json("d", d);
    json("l", l);
    json("nbGames", nbGames);
    json("avatar", avatar);
}

void Promotion::members(JsonValue& json)
{
    json("message", message);
    json("code", code);
}

// Premium overrides both locks. An absent optional compares as less than any number, so a profile
// with neither `nbHelpNeeded` nor `unblockedIn` is not locked, and neither is one where both have
// come down to 0.
bool UserProfile::isDivisionLocked() const
{
    return !premium && (nbHelpNeeded > 0 || unblockedIn > std::chrono::milliseconds::zero());
}

void UserProfile::members(JsonValue& json)
{
    // An empty vector cannot tell a list without entries from a list that was not sent, so the two
    // flags record the difference. Writing leaves them as they are.
    if (json.isReading()) {
        carriesFriends = json.hasList("friends");
        carriesGames = json.hasList("games");
    }
    json("avatar", avatar);
    json("birthDate", birthDate);
    json("city", city);
    json("country", country);
    json("email", email);
    json("facebookId", facebookId);
    json("friends", friends);
    json("games", games);
    // The bounds are the first and last enumerators; one added after `female` needs the upper
    // bound moved.
    json("gender", gender, Gender::notGiven, Gender::female);
    json("id", id);
    json("nbHelpNeeded", nbHelpNeeded);
    json("nbHoursCheckShare", nbHoursCheckShare);
    // The lower bound has to be `unlimitedLives` rather than 0, since that marker shares the field
    // with real counts.
    json("nbLives", nbLives, unlimitedLives, mostLives);
    json("nextLifeIn", nextLifeIn);
    json("nextLifeRate", nextLifeRate);
    json.marker("password", hasPassword);
    json("premium", premium);
    json("premiumExpiresAt", premiumExpiresAt);
    json("promotion", promotion);
    json("state", state);
    json("statistics", statistics);
    json("unblockedIn", unblockedIn);
    json("unlimitedLivesExpireAt", unlimitedLivesExpireAt);
    json("username", username);
    json.rest(unknown);
}

void UserOptions::members(JsonValue& json)
{
    json("music", music);
    json("sound", sound);
    json("vibration", vibration);
    json.rest(unknown);
}

} // namespace kelvaro
