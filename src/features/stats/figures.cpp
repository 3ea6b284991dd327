/*
 * Turns server replies and the stored profile into sorted, cleaned rows, without touching the
 * display. Negative scores and counts are raised to 0, repeated or unknown categories are dropped,
 * and divisions by zero are avoided, so that the pages can draw what they get. Both leaderboards
 * first put the stored player into the list and then share one sort, which also hands out the
 * ranks.
 */
#include "features/stats/figures.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::stats {
namespace {

// The order in which categories missing from the reply are appended.
constexpr std::array fillInOrder{Category::flags, Category::inversedFlags, Category::capitals,
                                 Category::localization, Category::photos};

int scoreOf(const LadderEntry& entry)
{
    return entry.statistics.totalScore;
}

CategoryRow rowOf(const CategoryStats& entry)
{
    if (entry.nbAnswers <= 0)
        return {entry.categorySlug};
    const double rate = std::floor(100.0 * entry.nbCorrectAnswers / entry.nbAnswers + 0.5);
    // Duels are rounded up: a single answer counts as one duel, as do exactly questionsPerDuel
    // answers, and one answer more makes two. The rate is rounded to the nearest whole, so 2 right
    // out of 3 gives 67.
    return {entry.categorySlug, (entry.nbAnswers - 1) / questionsPerDuel + 1,
            static_cast<int>(std::clamp(rate, 0.0, 100.0))};
}

std::string shareText(std::int64_t count, std::int64_t total)
{
    // Counted in tenths of a per cent and cut off, not rounded: 2 of 3 gives 666 and so "66.6%".
    // In 64 bits, the factor of 1000 can't overflow for any int count.
    const std::int64_t tenths = total > 0 ? 1000 * count / total : 0;
    return std::to_string(tenths / 10) + '.' + std::to_string(tenths % 10) + '%';
}

} // namespace

std::vector<CategoryRow> categoryRows(const std::vector<CategoryStats>& reply)
{
    std::vector<CategoryRow> rows;
    // The first row offered for a category wins. That lets the fill-in loop below offer all its
    // categories and add just the missing ones.
    const auto offer = [&rows](const CategoryRow& row) {
        if (row.category != Category::unknown &&
            std::ranges::count(rows, row.category, &CategoryRow::category) == 0)
            rows.push_back(row);
    };
    for (const CategoryStats& entry : reply)
        offer(rowOf(entry));
    std::ranges::stable_sort(rows, std::greater(), [](const CategoryRow& row) {
        // An unplayed category sorts as -1, below one that was played with a rate of 0.
        return row.playedDuels > 0 ? row.successRate : -1;
    });
    for (const Category category : fillInOrder)
        offer({category});
    return rows;
}

std::vector<LadderEntry> sortByTotalScore(std::vector<LadderEntry> entries)
{
    // Raised to 0 before sorting, so that scores of -3 and 0 tie and keep their order.
    for (LadderEntry& entry : entries)
        entry.statistics.totalScore = std::max(0, scoreOf(entry));
    std::ranges::stable_sort(entries, std::greater(), scoreOf);
    int rank = 0;
    // Ties don't share a rank: scores of 50, 50 and 20 get ranks 1, 2 and 3.
    for (LadderEntry& entry : entries)
        entry.statistics.rank = ++rank;
    return entries;
}

LadderEntry ladderEntryOf(const UserProfile& player)
{
    return {player.id,
            player.username,
            player.avatar,
            {std::max(0, player.statistics.totalScore), player.statistics.rank}};
}

std::vector<LadderEntry> globalLeaderboard(std::vector<LadderEntry> users, const UserProfile& player)
{
    // A listed player is replaced by the stored version. An unlisted one joins only by beating the
    // lowest score: with a lowest of 40, a score of 41 gets in and 40 doesn't.
    if (const auto listed = std::ranges::find(users, player.id, &LadderEntry::id); listed != users.end())
        *listed = ladderEntryOf(player);
    else if (users.empty() || scoreOf(std::ranges::min(users, {}, scoreOf)) < player.statistics.totalScore)
        users.push_back(ladderEntryOf(player));
    return sortByTotalScore(std::move(users));
}

std::vector<LadderEntry> friendsLeaderboard(std::vector<LadderEntry> friends, const UserProfile& player)
{
    // The last entry gives way to the player without a look at its id. The result therefore holds
    // at least the player.
    if (!friends.empty())
        friends.pop_back();
    friends.push_back(ladderEntryOf(player));
    return sortByTotalScore(std::move(friends));
}

std::vector<DivisionRow> divisionRows(const std::vector<DivisionCount>& reply)
{
    // Sums the whole reply, even divisions after a gap that get no row.
    std::int64_t total = 0;
    for (const DivisionCount& entry : reply)
        total += std::max(0, entry.count);

    std::vector<int> counts;
    for (int division = topDivision; division <= bottomDivision; ++division) {
        const auto entry = std::ranges::find(reply, division, &DivisionCount::division);
        if (entry == reply.end())
            break;
        counts.push_back(std::max(0, entry->count));
    }

    std::vector<DivisionRow> rows;
    rows.reserve(counts.size());
    for (const int count : counts) {
        // Counts of 10, 20 and 30 give shares of 16.6%, 33.3% and 50.0%, and lengths of about
        // 0.33, 0.67 and 1. If all counts are 0, the divisor is 1 and the lengths are 0.
        rows.push_back({topDivision + static_cast<int>(rows.size()), shareText(count, total),
                        static_cast<double>(count) / std::max(1, std::ranges::max(counts))});
    }
    return rows;
}

} // namespace kelvaro::stats
