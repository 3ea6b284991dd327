#include "rules/profile.h"

#include "rules/json.h"

namespace kelvaro {

namespace {

/// Far above any cap, and small enough to multiply a duration by.
constexpr int mostLives = 1000;

} // namespace

void UserStatistics::members(JsonValue& json)
{
    json("division", division, topDivision, bottomDivision);
    json("season", season);
    json("nbGames", nbGames);
    json("nbWins", nbWins);
    json("nbDraws", nbDraws);
    json("nbGamesForSeason", nbGamesForSeason);
    json("nbWinsForSeason", nbWinsForSeason);
    json("nbDrawsForSeason", nbDrawsForSeason);
    json("nbPointsForSeason", nbPointsForSeason);
    json("totalScore", totalScore);
    json("highScore", highScore);
    json("currentStreak", currentStreak);
    json("longestWinningStreak", longestWinningStreak);
    json("longestLosingStreak", longestLosingStreak);
    json("playTime", playTime);
    json("lastGameAt", lastGameAt);
    json("bestDivision", bestDivision, topDivision, bottomDivision);
    json("rank", rank);
    json.rest(unknown);
}

void SeasonGameEntry::Player::members(JsonValue& json)
{
    json("score", score);
    json.rest(unknown);
}

void SeasonGameEntry::Opponent::members(JsonValue& json)
{
    json("id", id);
    json("username", username);
    json("avatar", avatar);
    json("score", score);
    json("country", country);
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
    json("id", id);
    json("username", username);
    json("avatar", avatar);
    json("facebookId", facebookId);
    json("state", state);
    json("isBlocked", isBlocked);
    json("statistics", statistics);
    json("nbGames", nbGames);
    json("nbWins", nbWins);
    json("nbDraws", nbDraws);
    json.rest(unknown);
}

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

bool UserProfile::isDivisionLocked() const
{
    return !premium && (nbHelpNeeded > 0 || unblockedIn > std::chrono::milliseconds::zero());
}

void UserProfile::members(JsonValue& json)
{
    if (json.isReading()) {
        carriesFriends = json.hasList("friends");
        carriesGames = json.hasList("games");
    }
    json("id", id);
    json("username", username);
    json("email", email);
    json.marker("password", hasPassword);
    json("avatar", avatar);
    json("country", country);
    json("city", city);
    json("gender", gender, Gender::notGiven, Gender::female);
    json("birthDate", birthDate);
    json("facebookId", facebookId);
    json("state", state);
    json("premium", premium);
    json("premiumExpiresAt", premiumExpiresAt);
    json("nbLives", nbLives, unlimitedLives, mostLives);
    json("nextLifeIn", nextLifeIn);
    json("nextLifeRate", nextLifeRate);
    json("unlimitedLivesExpireAt", unlimitedLivesExpireAt);
    json("nbHelpNeeded", nbHelpNeeded);
    json("unblockedIn", unblockedIn);
    json("nbHoursCheckShare", nbHoursCheckShare);
    json("promotion", promotion);
    json("friends", friends);
    json("games", games);
    json("statistics", statistics);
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
