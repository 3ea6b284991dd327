/*
 * Books a finished duel into the player's profile and works out what it means for the season.
 * `bookDuel` leads: it counts the duel and its result, takes a life for a loss, then judges last
 * chance and season end from the updated counters. After that it moves the division and either
 * starts a new season or lists the duel. The helpers change the same profile in place, so their
 * order matters. Duels against a friend are tallied apart, in `bookFriendDuel`.
 */
#include "rules/season.h"

#include <algorithm>

namespace kelvaro {

namespace {

void countDuel(UserStatistics& statistics, const FinishedDuel& duel)
{
    ++statistics.nbGames;
    ++statistics.nbGamesForSeason;
    // Fractions of a second are dropped, so 12.9 s is kept as 12 s.
    statistics.lastGameAt = std::chrono::floor<std::chrono::seconds>(duel.endedAt);
    // Play time grows only for duels played to the end, while the game counters above grow for
    // every ending.
    if (duel.ending == DuelEnding::playedOut)
        statistics.playTime += duel.timePlayed;
    // A duel given up is listed with no score, and so counts none.
    if (duel.ending == DuelEnding::playerLeft)
        return;
    statistics.totalScore += duel.userScore;
    statistics.highScore = std::max(statistics.highScore, duel.userScore);
}

void countResult(UserStatistics& statistics, DuelResult result)
{
    int& streak = statistics.currentStreak;
    switch (result) {
    case DuelResult::won:
        ++statistics.nbWins;
        ++statistics.nbWinsForSeason;
        // A win first lifts a losing streak to 0, so -2 becomes 1 and 3 becomes 4. A loss mirrors
        // this: 4 becomes -1.
        streak = std::max(streak, 0) + 1;
        statistics.longestWinningStreak = std::max(statistics.longestWinningStreak, streak);
        break;
    case DuelResult::drawn:
        ++statistics.nbDraws;
        ++statistics.nbDrawsForSeason;
        streak = 0;
        break;
    case DuelResult::lost:
        streak = std::min(streak, 0) - 1;
        // Losing streaks are negative, so the longest one is the minimum.
        statistics.longestLosingStreak = std::min(statistics.longestLosingStreak, streak);
        break;
    }
    statistics.nbPointsForSeason += seasonPoints(result);
}

void loseLife(UserProfile& profile)
{
    if (profile.nbLives == unlimitedLives)
        return;
    // One below zero would read as unlimited lives.
    profile.nbLives = std::max(profile.nbLives - 1, 0);
    // The countdown starts only when none is running; a second loss must not push back a life
    // already on its way.
    if (profile.nextLifeIn <= std::chrono::milliseconds::zero())
        profile.nextLifeIn = profile.nextLifeRate;
}

LastChance lastChance(const UserStatistics& statistics)
{
    if (statistics.nbGamesForSeason < GAMES_IN_SEASON)
        return LastChance::none;
    // True when one more win would have reached the mark. Were a win worth 3, a mark of 10 would
    // be just missed with 7, 8 or 9 points. A division without that mark never matches.
    const auto justMissed = [points = statistics.nbPointsForSeason](std::optional<int> mark) {
        return mark && *mark - PTS_GAME_WIN <= points && points < *mark;
    };
    const DivisionValues& marks = DIV_VALUES(statistics.division);
    if (justMissed(marks.relegate))
        return LastChance::relegation;
    return justMissed(marks.promotion) ? LastChance::promotion : LastChance::none;
}

// A season can end early: promotion comes as soon as the mark is reached, and relegation as soon
// as winning all `gamesStill` games would still fall short. Otherwise it runs until no game is
// left.
SeasonEnd seasonEnd(const UserStatistics& statistics, int gamesStill)
{
    const DivisionValues& marks = DIV_VALUES(statistics.division);
    const int points = pointsOfSeason(statistics);
    if (marks.promotion && points >= *marks.promotion)
        return SeasonEnd::promotion;
    if (marks.relegate && points + gamesStill * PTS_GAME_WIN < *marks.relegate)
        return SeasonEnd::relegation;
    return gamesStill == 0 ? SeasonEnd::sameDivision : SeasonEnd::none;
}

// Smaller numbers are better divisions: promotion leads from 5 to 4, relegation from 5 to 6.
int divisionAfter(SeasonEnd end, int division)
{
    if (end == SeasonEnd::promotion)
        return division - 1;
    return end == SeasonEnd::relegation ? division + 1 : division;
}

void startNextSeason(UserProfile& profile)
{
    UserStatistics& statistics = profile.statistics;
    statistics.nbGamesForSeason = 0;
    statistics.nbWinsForSeason = 0;
    statistics.nbDrawsForSeason = 0;
    statistics.nbPointsForSeason = 0;
    ++statistics.season;
    profile.games.clear();
}

/// Whoever left is listed with the score that marks it, on both sides.
void listDuel(UserProfile& profile, const FinishedDuel& duel)
{
    const int score = duel.ending == DuelEnding::playerLeft ? leftDuelScore : duel.userScore;
    SeasonGameEntry::Opponent opponent = duel.opponent;
    if (duel.ending == DuelEnding::opponentLeft)
        opponent.score = leftDuelScore;
    profile.games.insert(profile.games.begin(), {.id = duel.id, .player1 = {score}, .player2 = opponent});
}

} // namespace

SeasonOutcome bookDuel(UserProfile& profile, const FinishedDuel& duel, LastChanceRule rule)
{
    UserStatistics& statistics = profile.statistics;
    // Division and points are taken before anything is counted, so the outcome tells where the
    // player stood ahead of this duel.
    SeasonOutcome outcome{.result = duelResult(duel.ending, duel.userScore, duel.opponent.score),
                          .division = statistics.division,
                          .nbPoints = pointsOfSeason(statistics),
                          .seasonData = statistics.season + 1};

    countDuel(statistics, duel);
    countResult(statistics, outcome.result);
    if (outcome.result == DuelResult::lost)
        loseLife(profile);

    // These steps need the counters with this duel in them, and the division still unchanged,
    // because both judgements look up its marks. They must also come before `startNextSeason` sets
    // the counters to 0.
    outcome.last_chance = lastChance(statistics);
    outcome.gamesStill = std::max(GAMES_IN_SEASON - statistics.nbGamesForSeason, 0);
    outcome.newSeasonType = seasonEnd(statistics, outcome.gamesStill);
    outcome.divisionData = divisionAfter(outcome.newSeasonType, statistics.division);
    // With a last chance open and a rule other than `settle`, the profile keeps its division;
    // `divisionData` still tells where the season's end would lead.
    if (rule == LastChanceRule::settle || outcome.last_chance == LastChance::none)
        statistics.division = outcome.divisionData;

    // The duel that brings a new season is not listed, as the list starts empty again.
    if (outcome.newSeason())
        startNextSeason(profile);
    else
        listDuel(profile, duel);
    return outcome;
}

void bookFriendDuel(FriendStatsEntry& record, DuelResult result)
{
    ++record.nbGames;
    switch (result) {
    case DuelResult::won: ++record.w; break;
    case DuelResult::drawn: ++record.d; break;
    case DuelResult::lost: ++record.l; break;
    }
}

// Worked out from wins and draws rather than read from `nbPointsForSeason`, which `countResult`
// adds to duel by duel.
int pointsOfSeason(const UserStatistics& statistics)
{
    return statistics.nbWinsForSeason * PTS_GAME_WIN + statistics.nbDrawsForSeason * PTS_GAME_DRAW;
}

} // namespace kelvaro
