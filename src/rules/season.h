// Books a random duel into a profile. The game and the server both do, and so agree.
#pragma once

#include "rules/profile.h"
#include "rules/scoring.h"

namespace kelvaro {

struct FinishedDuel {
    DuelId id;
    DuelEnding ending = DuelEnding::playedOut;
    int userScore = 0;
    SeasonGameEntry::Opponent opponent; ///< With the opponent's final score.
    std::chrono::seconds timePlayed{};  ///< Counts only for a duel that was played out.
    EpochMs endedAt;
};

enum class SeasonEnd { none = -1, relegation = 0, promotion = 1, sameDivision = 2 };

/// The mark that a full season missed by one win or less.
enum class LastChance { none = 0, promotion = 1, relegation = 2 };

/// The game holds the division after a near miss until the server's word comes; the server settles at once.
enum class LastChanceRule { hold, settle };

/// What a duel did to the season.
struct SeasonOutcome {
    DuelResult result = DuelResult::lost;
    int division = bottomDivision; ///< Where the duel was played.
    int nbPoints = 0;              ///< The season points before the duel.
    SeasonEnd newSeasonType = SeasonEnd::none;
    LastChance last_chance = LastChance::none;
    int seasonData = 0;                ///< The number of the next season.
    int divisionData = bottomDivision; ///< The division of the next season, held or not.
    int gamesStill = 0;                ///< Duels that the season had left after this one.

    bool newSeason() const { return newSeasonType != SeasonEnd::none; }
};

/// Updates the counters, streaks, lives, season, division and list of duels. `bestDivision`, `rank` and the
/// division lock are the server's business and stay as they are.
SeasonOutcome bookDuel(UserProfile& profile, const FinishedDuel& duel, LastChanceRule rule);

/// Books a friend duel into the head-to-head record, which is all that such a duel counts for.
void bookFriendDuel(FriendStatsEntry& record, DuelResult result);

/// The season points that the season's wins and draws are worth.
int pointsOfSeason(const UserStatistics& statistics);

} // namespace kelvaro
