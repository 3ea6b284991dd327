/*
 * Ranks come from one sorted list of scores by binary search, beside a count for each division;
 * the constructor fills both from the accounts, and add and change keep them in step afterwards.
 */
#include "server/core/storage/standings.h"

#include "server/core/storage/database.h"

#include <algorithm>

namespace kelvaro::server {

Standings::Standings(Database& database)
{
    // Highest first, so that each insert lands at the end and shifts nothing.
    Rows rows = database.query("SELECT total_score, division FROM accounts ORDER BY total_score DESC");
    while (rows.next())
        add({rows.smallNumber(0), rows.smallNumber(1)});
}

void Standings::add(Standing standing)
{
    scores_.insert(std::ranges::upper_bound(scores_, standing.totalScore, std::greater{}),
                   standing.totalScore);
    ++byDivision_[divisionRow(standing.division)];
}

void Standings::change(Standing before, Standing after)
{
    const auto found = std::ranges::lower_bound(scores_, before.totalScore, std::greater{});
    if (found != scores_.end() && *found == before.totalScore) {
        scores_.erase(found);
        --byDivision_[divisionRow(before.division)];
    }
    add(after);
}

int Standings::rankOf(int totalScore) const
{
    // With 90, 70, 70 and 50 held, 70 is found at index 1 and ranks 2nd, while 50 at index 3 ranks
    // 4th.
    return 1 +
           static_cast<int>(std::ranges::lower_bound(scores_, totalScore, std::greater{}) - scores_.begin());
}

} // namespace kelvaro::server
