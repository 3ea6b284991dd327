/*
 * Checks how answers score and how finished duels are booked into a player's profile. The season
 * tests go through bookDuel, mostly by way of play, which turns a string of letters into a row of
 * duels on one profile. They then read both the returned outcome and the changed profile. Since
 * points, games and streaks carry over from duel to duel, the order of the letters matters.
 */
#include "rules/duel.h"
#include "rules/season.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using namespace std::chrono_literals;

/// Books one duel for each of the letters 'W', 'D' and 'L', and gives the last outcome.
SeasonOutcome play(UserProfile& profile, std::string_view results, LastChanceRule rule = LastChanceRule::hold)
{
    SeasonOutcome outcome;
    for (const char result : results) {
        // The opponent stays at 40, so the score alone decides the duel.
        const int score = result == 'W' ? 60 : result == 'D' ? 40 : 20;
        outcome = bookDuel(profile, {.userScore = score, .opponent = {.score = 40}, .timePlayed = 70s}, rule);
    }
    return outcome;
}

TEST(Scoring, FasterRightAnswersEarnMoreAndTheLastRoundCountsDouble)
{
    // Under a second the full 20 points are due, even for a negative time. After that a point goes
    // per full second, so 9999 ms gives 20 - 9 = 11, and from ten seconds on it stays at 10.
    const std::pair<int, int> cases[]{{-5, 20},   {0, 20},     {999, 20},  {1000, 19},
                                      {9999, 11}, {10000, 10}, {15000, 10}};
    for (const auto& [ms, points] : cases) {
        EXPECT_EQ(pointsForAnswer(rightAnswer, std::chrono::milliseconds(ms), 5, 6), points) << ms;
        EXPECT_EQ(pointsForAnswer(rightAnswer, std::chrono::milliseconds(ms), 6, 6), 2 * points) << ms;
    }
    EXPECT_EQ(pointsForAnswer(2, 0ms, 1, 6), 0);
    EXPECT_EQ(pointsForAnswer(noAnswer, 0ms, 1, 6), 0);
}

TEST(Season, EndsAsSoonAsItsOutcomeIsCertain)
{
    struct Case {
        int division;
        std::string_view results;
        SeasonEnd end;
        LastChance chance;
        int nextDivision;
        int heldDivision;
    };
    // A win is worth 3 points. WLLLLLLL has 3 with two duels left, so at most 9, a total that
    // relegates; one duel earlier 12 was still in reach and the season stays open.
    const Case cases[]{
        {5, "WLLLLLL", SeasonEnd::none, LastChance::none, 5, 5},
        {5, "WLLLLLLL", SeasonEnd::relegation, LastChance::none, 6, 6},
        {2, "WWWWWW", SeasonEnd::promotion, LastChance::none, 1, 1},
        {5, "WWWWDLLLLL", SeasonEnd::sameDivision, LastChance::promotion, 5, 5},
        {5, "WWWWLLLLLL", SeasonEnd::sameDivision, LastChance::none, 5, 5},
        {5, "WWWLLLLLLL", SeasonEnd::relegation, LastChance::relegation, 6, 5},
        {1, "WWWWWWWWWW", SeasonEnd::sameDivision, LastChance::none, 1, 1},
        {10, "LLLLLLLLLL", SeasonEnd::sameDivision, LastChance::none, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.results);
        UserProfile game{.statistics = {.division = c.division, .season = 3}};
        // The same duels are booked under both rules: hold keeps the division while a last chance
        // against relegation is open, settle moves it at once. WWWLLLLLLL therefore leaves game in
        // 5 and server in 6.
        UserProfile server = game;
        const SeasonOutcome outcome = play(game, c.results);
        play(server, c.results, LastChanceRule::settle);

        EXPECT_EQ(outcome.newSeasonType, c.end);
        EXPECT_EQ(outcome.last_chance, c.chance);
        EXPECT_EQ(outcome.division, c.division);
        EXPECT_EQ(outcome.divisionData, c.nextDivision);
        EXPECT_EQ(outcome.gamesStill, GAMES_IN_SEASON - std::ssize(c.results));
        EXPECT_EQ(game.statistics.division, c.heldDivision);
        EXPECT_EQ(server.statistics.division, c.nextDivision);
        EXPECT_EQ(game.statistics.season, outcome.newSeason() ? 4 : 3);
        EXPECT_EQ(game.games.size(), outcome.newSeason() ? 0 : c.results.size());
        EXPECT_EQ(game.statistics.nbPointsForSeason, outcome.newSeason() ? 0 : 3);
    }
}

TEST(Season, KeepsCountersStreaksAndTheNewestDuelFirst)
{
    UserProfile profile{.statistics = {.division = 3}};
    EXPECT_EQ(play(profile, "LLWWDW").nbPoints, 7);
    const UserStatistics& statistics = profile.statistics;
    // The draw ends the run of two wins, so the last win starts again at 1. Losing runs count
    // downwards, hence the -2.
    EXPECT_EQ(statistics.currentStreak, 1);
    EXPECT_EQ(statistics.longestWinningStreak, 2);
    EXPECT_EQ(statistics.longestLosingStreak, -2);
    EXPECT_EQ(statistics.nbLosses(), 2);
    EXPECT_EQ(statistics.totalScore, 260);
    EXPECT_EQ(statistics.highScore, 60);
    EXPECT_EQ(statistics.playTime, 420s);
    EXPECT_EQ(profile.games.front().player1.score, 60);
}

TEST(Season, WhoeverLeavesLoses)
{
    UserProfile stayer;
    // Behind by 10 to 50 the stayer still wins, since the ending outweighs the scores, and the 9 s
    // are not added to the play time.
    const FinishedDuel behind{
        .ending = DuelEnding::opponentLeft, .userScore = 10, .opponent = {.score = 50}, .timePlayed = 9s};
    EXPECT_EQ(bookDuel(stayer, behind, LastChanceRule::hold).result, DuelResult::won);
    EXPECT_EQ(stayer.statistics.playTime, 0s);
    EXPECT_EQ(stayer.games.at(0).player2.score, leftDuelScore);

    // Listed without a score, the given-up duel adds none to the totals nor sets the best.
    UserProfile leaver;
    EXPECT_EQ(
        bookDuel(leaver, {.ending = DuelEnding::playerLeft, .userScore = 50}, LastChanceRule::settle).result,
        DuelResult::lost);
    EXPECT_EQ(leaver.games.at(0).player1.score, leftDuelScore);
    EXPECT_EQ(leaver.statistics.totalScore, 0);
    EXPECT_EQ(leaver.statistics.highScore, 0);
}

TEST(Season, ALossCostsALifeButNeverGrantsUnlimitedOnes)
{
    // A loss starts the 30-minute wait if none is running, while a wait already down to 2 minutes
    // keeps its value. Lives do not fall below 0.
    const auto afterLoss = [](int lives, std::chrono::milliseconds nextLifeIn) {
        UserProfile profile{.nbLives = lives, .nextLifeIn = nextLifeIn, .nextLifeRate = 30min};
        play(profile, "L");
        return std::pair(profile.nbLives, std::chrono::floor<std::chrono::minutes>(profile.nextLifeIn));
    };
    EXPECT_EQ(afterLoss(3, 0ms), std::pair(2, 30min));
    EXPECT_EQ(afterLoss(2, 2min), std::pair(1, 2min));
    EXPECT_EQ(afterLoss(0, 2min), std::pair(0, 2min));
    EXPECT_EQ(afterLoss(unlimitedLives, 0ms), std::pair(unlimitedLives, 0min));
}

} // namespace
} // namespace kelvaro
