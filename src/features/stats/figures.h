// Works the server's statistics into what the pages show.
#pragma once

#include "rules/replies.h"

namespace kelvaro::stats {

struct CategoryRow {
    Category category = Category::unknown;
    int playedDuels = 0;
    /// In per cent.
    int successRate = 0;
};

/// One row for each category, the best first. Those that the reply lacks come last.
std::vector<CategoryRow> categoryRows(const std::vector<CategoryStats>& reply);

/// From the highest score down, with ranks from 1. Equal scores keep their order, and none is below 0.
std::vector<LadderEntry> sortByTotalScore(std::vector<LadderEntry> entries);

/// The ladder's lists, sorted, with the player as the stored profile has them: it may be ahead of the
/// server's.
std::vector<LadderEntry> globalLeaderboard(std::vector<LadderEntry> users, const UserProfile& player);
std::vector<LadderEntry> friendsLeaderboard(std::vector<LadderEntry> friends, const UserProfile& player);

LadderEntry ladderEntryOf(const UserProfile& player);

struct DivisionRow {
    int division = 0;
    /// Of all players, such as "33.3%".
    std::string share;
    /// Beside the fullest division, from 0 to 1.
    double length = 0;
};

/// From the top division down to the first that the reply lacks.
std::vector<DivisionRow> divisionRows(const std::vector<DivisionCount>& reply);

} // namespace kelvaro::stats
