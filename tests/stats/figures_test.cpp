/*
 * Checks the plain calculations behind the statistics pages: category rows, leaderboards and
 * division shares. The helpers build entries and profiles from an id and a score alone, and
 * idsOf() reduces a board to its order, so each expectation shows only what matters. Ties, empty
 * input and zero totals are the cases to watch.
 */
#include "features/stats/figures.h"

#include <gmock/gmock.h>

namespace kelvaro::stats {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

LadderEntry entry(UserId id, int score)
{
    return {.id = id, .statistics = {score}};
}

UserProfile player(UserId id, int score)
{
    return {.id = id, .statistics = {.totalScore = score}};
}

std::vector<UserId> idsOf(const std::vector<LadderEntry>& entries)
{
    std::vector<UserId> ids;
    for (const LadderEntry& each : entries)
        ids.push_back(each.id);
    return ids;
}

TEST(Figures, CategoriesRunFromTheBestAndAlwaysFillFiveRows)
{
    using enum Category;
    // Each input is a category, its right answers and its questions. Capitals have 200 questions,
    // at six a duel rounded up to 34 duels, and 149 / 200 rounds to 75. The second photos entry
    // and the unknown category are ignored, ties keep their order, and a missing category is added
    // with zeros.
    EXPECT_THAT(categoryRows({{photos, 3, 6},
                              {unknown, 6, 6},
                              {localization, 0, 0},
                              {capitals, 149, 200},
                              {flags, 4, 8},
                              {photos, 6, 6}}),
                ElementsAre(FieldsAre(capitals, 34, 75), FieldsAre(photos, 1, 50), FieldsAre(flags, 2, 50),
                            FieldsAre(localization, 0, 0), FieldsAre(inversedFlags, 0, 0)));
}

TEST(Figures, TheStoredScorePlacesThePlayerOnTheLeaderboards)
{
    const std::vector users{entry(1, 90), entry(2, 50), entry(3, 50)};
    // The player's stored score of 95 replaces the 50 on the ladder, and the player is not listed
    // twice.
    EXPECT_THAT(idsOf(globalLeaderboard(users, player(3, 95))), ElementsAre(3, 1, 2));
    EXPECT_THAT(idsOf(globalLeaderboard(users, player(7, 51))), ElementsAre(1, 7, 2, 3));
    // A player outside the list must beat its last score to be added; 50 only equals it. An empty
    // list takes the player at any score.
    EXPECT_THAT(idsOf(globalLeaderboard(users, player(7, 50))), ElementsAre(1, 2, 3));
    EXPECT_THAT(idsOf(globalLeaderboard({}, player(7, 0))), ElementsAre(7));
    EXPECT_THAT(idsOf(friendsLeaderboard(users, player(3, 60))), ElementsAre(1, 3, 2));
    EXPECT_THAT(idsOf(friendsLeaderboard({}, player(3, 60))), ElementsAre(3));

    // A score of -5 is raised to 0 before sorting. It then ties with the other entry and keeps
    // first place.
    const auto sorted = sortByTotalScore({entry(1, -5), entry(2, 0)});
    EXPECT_THAT(sorted[0].statistics, FieldsAre(0, 1));
    EXPECT_EQ(sorted[0].id, 1);
}

TEST(Figures, SharesAreCutNotRoundedAndSurviveAnEmptyLadder)
{
    // The text is the share of all players, the number is the row's length against the longest
    // row. Two of three is 66.66..., cut to 66.6.
    EXPECT_THAT(divisionRows({{2, 2}, {1, 1}}),
                ElementsAre(FieldsAre(1, "33.3%", 0.5), FieldsAre(2, "66.6%", 1)));
    // Division 3 gets no row, yet its three players count in the total: 1 of 4 is 25.0%. The
    // length is measured against the rows shown, so it is 1.
    EXPECT_THAT(divisionRows({{1, 1}, {3, 3}}), ElementsAre(FieldsAre(1, "25.0%", 1)));
    EXPECT_THAT(divisionRows({{1, 0}}), ElementsAre(FieldsAre(1, "0.0%", 0)));
    EXPECT_THAT(divisionRows({}), ElementsAre());
}

} // namespace
} // namespace kelvaro::stats
