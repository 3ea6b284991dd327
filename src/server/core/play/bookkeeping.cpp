/*
 * Books an ended duel in storage, all within one transaction. Each side first gets its own view of
 * the result. Its answers are then tallied one by one, and the result goes either into the record
 * between two friends or into the player's season. Side 0 is booked in each kind of duel, side 1
 * only when no computer sits there.
 */
#include "server/core/play/bookkeeping.h"

#include "rules/season.h"

#include <algorithm>

namespace kelvaro::server {
namespace {

constexpr int helpsToUnlock = 3;
constexpr std::chrono::hours waitToUnlock{1};

// An empty `leaver` equals neither side, so a duel that was played out keeps both scores from the
// sheet and the default ending.
FinishedDuel asSeenBy(Side side, const Duel& duel, std::optional<Side> leaver, Instant endedAt,
                      SteadyTime now)
{
    const Side other = otherSide(side);
    FinishedDuel finished{.id = duel.id,
                          .userScore = duel.sheet.scoreOf(side),
                          .opponent = duel.seats[other].player,
                          .timePlayed = duel.sheet.timePlayed(now),
                          .endedAt = endedAt};
    finished.opponent.score = leaver == other ? leftDuelScore : duel.sheet.scoreOf(other);
    if (leaver)
        finished.ending = leaver == side ? DuelEnding::playerLeft : DuelEnding::opponentLeft;
    return finished;
}

void bookSeason(Storage& storage, UserId user, const FinishedDuel& duel)
{
    UserProfile profile = storage.accounts.profile(user);
    const SeasonOutcome outcome = bookDuel(profile, duel, LastChanceRule::settle);
    UserStatistics& statistics = profile.statistics;
    // Lower numbers are higher divisions: a best of 4 and a present 3 give 3.
    statistics.bestDivision = std::min(statistics.bestDivision, statistics.division);
    if (outcome.newSeasonType == SeasonEnd::promotion && !profile.premium) {
        // Helps recorded before this promotion are dropped along with it, in the same transaction
        // that saves the new lock.
        profile.nbHelpNeeded = helpsToUnlock;
        profile.unblockedIn = waitToUnlock;
        storage.friends.forgetHelps(user);
    }
    storage.accounts.save(profile);
}

void bookSide(Storage& storage, const Duel& duel, Side side, const FinishedDuel& finished)
{
    const UserId user = duel.seats[side].player.id;
    for (const auto& given : duel.sheet.answersOf(side)) {
        // Rounds left unanswered are empty entries and are not tallied.
        if (given)
            storage.tallies.countAnswer(user, duel.category, duel.questions.at(given->index).id,
                                        given->answer);
    }
    if (duel.kind == DuelKind::friendly)
        storage.tallies.countFriendDuel(
            user, finished.opponent.id,
            duelResult(finished.ending, finished.userScore, finished.opponent.score));
    else
        bookSeason(storage, user, finished);
}

} // namespace

void bookOutcome(Storage& storage, const Duel& duel, std::optional<Side> leaver, Instant endedAt,
                 SteadyTime now)
{
    storage.database.transaction([&] {
        bookSide(storage, duel, 0, asSeenBy(0, duel, leaver, endedAt, now));
        if (duel.kind != DuelKind::computer)
            bookSide(storage, duel, 1, asSeenBy(1, duel, leaver, endedAt, now));
    });
}

} // namespace kelvaro::server
