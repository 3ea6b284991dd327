// The player and their friends, as the server describes them and the store keeps them.
#pragma once

#include "rules/constants.h"
#include "rules/ids.h"
#include "rules/record.h"

#include <array>
#include <map>
#include <vector>

namespace kelvaro {

enum class Gender { notGiven, male, female };

/// Every state but `offline` counts as online. A player chooses between `available` and `busy`.
enum class PresenceState { offline, available, busy, waiting };

constexpr std::array<std::string_view, 4> wireNames(PresenceState)
{
    return {"offline", "available", "busy", "waiting"};
}

struct UserStatistics {
    int division = bottomDivision;
    int season = 0;
    int nbGames = 0;
    int nbWins = 0;
    int nbDraws = 0;
    int nbGamesForSeason = 0;
    int nbWinsForSeason = 0;
    int nbDrawsForSeason = 0;
    int nbPointsForSeason = 0;
    int totalScore = 0;
    int highScore = 0;
    int currentStreak = 0; ///< Wins in a row above 0, losses in a row below.
    int longestWinningStreak = 0;
    int longestLosingStreak = 0; ///< 0 or less.
    std::chrono::seconds playTime{};
    EpochMs lastGameAt;
    int bestDivision = bottomDivision;
    int rank = 0;
    UnknownMembers unknown;

    int nbLosses() const { return nbGames - nbWins - nbDraws; }
    void members(JsonValue& json);
};

/// The own score of a listed duel that the player left.
inline constexpr int leftDuelScore = -1;

/// One duel of the current season.
struct SeasonGameEntry {
    struct Player {
        int score = 0;
        UnknownMembers unknown;
        void members(JsonValue& json);
    };
    struct Opponent {
        UserId id = 0;
        std::string username;
        std::string avatar;
        int score = 0;
        std::string country = "us";
        UnknownMembers unknown;
        void members(JsonValue& json);
    };

    DuelId id;
    Player player1;
    Opponent player2;
    UnknownMembers unknown;

    void members(JsonValue& json);
};

struct FriendRecord {
    struct Statistics {
        int division = bottomDivision;
        UnknownMembers unknown;
        void members(JsonValue& json);
    };

    UserId id = 0; ///< 0 in an entry that holds nothing but a `state`.
    std::string username;
    std::string avatar;
    std::optional<SocialId> facebookId;
    PresenceState state = PresenceState::offline;
    bool isBlocked = false; ///< The friend's division is locked and they ask for help.
    Statistics statistics;
    int nbGames = 0;
    int nbWins = 0;
    int nbDraws = 0;
    UnknownMembers unknown;

    bool isOnline() const { return state != PresenceState::offline; }
    void members(JsonValue& json);
};

using FriendMap = std::map<UserId, FriendRecord>;

FriendMap friendsById(const std::vector<FriendRecord>& friends);

/// The player's wins, draws and losses against one friend.
struct FriendStatsEntry {
    int w = 0;
    int d = 0;
    int l = 0;
    int nbGames = 0;
    std::string avatar;

    void members(JsonValue& json);
};

using FriendStatsMap = std::map<UserId, FriendStatsEntry>;

/// A one-off message from the server.
struct Promotion {
    std::string message;
    std::string code;

    void members(JsonValue& json);
};

struct UserProfile {
    UserId id = 0;
    std::string username;
    std::optional<std::string> email;
    bool hasPassword = false; ///< Travels as the bare marker "password".
    std::string avatar;       ///< An avatar code or a picture's address.
    std::string country;
    std::string city;
    Gender gender = Gender::notGiven;
    std::optional<EpochMs> birthDate;
    std::optional<SocialId> facebookId;
    PresenceState state = PresenceState::available;
    bool premium = false;
    std::optional<EpochMs> premiumExpiresAt;
    int nbLives = 0; ///< Or `unlimitedLives`.
    std::chrono::milliseconds nextLifeIn{};
    std::chrono::milliseconds nextLifeRate{};
    std::optional<EpochMs> unlimitedLivesExpireAt;
    std::optional<int> nbHelpNeeded;
    std::optional<std::chrono::milliseconds> unblockedIn;
    std::optional<int> nbHoursCheckShare;
    std::optional<Promotion> promotion;
    std::vector<FriendRecord> friends;
    std::vector<SeasonGameEntry> games; ///< Newest first.
    UserStatistics statistics;
    UnknownMembers unknown;

    /// Whether the text this was decoded from had the list at all. Both lists are always written.
    bool carriesFriends = true;
    bool carriesGames = true;

    bool isComplete() const { return id != 0; }
    int maxLives() const { return premium ? NB_MAX_LIVES_PREMIUM : NB_MAX_LIVES; }
    bool isDivisionLocked() const;
    void members(JsonValue& json);
};

struct UserOptions {
    bool music = true;
    bool sound = true;
    bool vibration = true;
    UnknownMembers unknown;

    void members(JsonValue& json);
};

} // namespace kelvaro
