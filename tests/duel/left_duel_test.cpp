// A duel that a player leaves about the end of its first round: the one who stayed, the server and the
// profile that follows all tell the same story.
#include "duel/duel_books.h"
#include "rig/world/duel_play.h"
#include "rig/world/world.h"
#include "rules/events.h"
#include "rules/replies.h"
#include "ui/params/duel_result_params.h"
#include "ui/params/friend_duel_result_params.h"

#include <gmock/gmock.h>

namespace kelvaro::rig {
namespace {

// Decides the server's premium setting, the screens that may follow and which books are compared:
// statistics for a random opponent, the win-draw-loss record for a friend.
enum class Kind { random, friendly };
enum class Exit { quits, pauses };

struct Row {
    Kind kind;
    Exit exit;
    Millis latency;
    /// After the last answer of the first round.
    Millis leftAfter;
};

/// A row whose verdict reaches the survivor that much later than the server sends it.
struct LateRow : Row {
    Millis delay;
};

// Serves the suites whose rows have `kind`, `latency` and `leftAfter`. `GetParam` comes from a
// base that depends on `Params`, so it needs `this->` to be found.
template <class Params>
struct Leaving : testing::TestWithParam<Params> {
    // Members are built in the order they stand: `both` needs the world, and `ada` and `ben` are
    // references taken out of `both`, so none may move above what it reads.
    World world{{.server = {.premiumForAll = this->GetParam().kind == Kind::friendly}}};
    std::pair<Player&, Player&> both = world.twoFriends();
    Player& ada = both.first;
    Player& ben = both.second;

    bool isFriendly() const { return this->GetParam().kind == Kind::friendly; }

    // The member hides the free function of the same name, so the call has to be qualified with
    // `rig::`.
    void startDuel() { rig::startDuel(ada, ben, isFriendly()); }

    /// Both at the row's latency; Ada's game is given a minute for anything to come.
    void useRowLatency()
    {
        ada.phone.network.latency = ben.phone.network.latency = this->GetParam().latency;
        ada.patience = 1min;
    }

    /// Both are right in the first round, Ada in 200 ms and Ben in 900 ms, and Ben leaves that way the row's
    /// `leftAfter` later.
    void playRoundOneAndLeave(Exit exit)
    {
        playRounds(ada, rightAfter(200ms), ben, rightAfter(900ms));
        world.wait(this->GetParam().leftAfter);
        if (exit == Exit::quits)
            ben.kill();
        else
            ben.suspend();
    }

    /// Whether the duel counted, as the survivor's screens said.
    bool adaSeesTheEnd()
    {
        const Screens& shown = ada.game().screens;
        const auto onDuel = [&] {
            return shown.isCurrent(screens::game) || shown.isCurrent(screens::game_friends);
        };
        // Two things end the wait: the alert, which may lie over the game screen, or the game
        // screen going away.
        ada.waitUntil("the duel is over",
                      [&] { return ada.sees("AV_DESCRIPTION_PLAYER_LEFT_CANCEL") || !onDuel(); });
        // A duel that does not count goes home under the alert; one that does waits for it to be closed.
        ada.wait(600ms);
        // Read before the alert is closed, because the tap moves the game on. A game screen still
        // there, or a results screen, means that the duel counted; a home screen by now means that
        // it did not.
        const bool counted = onDuel() || shown.isCurrent(screens::stats_end_game) ||
                             shown.isCurrent(screens::stats_end_friends);
        if (ada.sees("AV_DESCRIPTION_PLAYER_LEFT_CANCEL"))
            ada.tap("OK");
        // The casts give every arm of the nested conditional the one type `ScreenName`. Expecting
        // that screen then tests the reading above: a duel taken as counted has to reach its
        // results, any other the home screen of its kind.
        const ScreenName next = counted ? (isFriendly() ? static_cast<ScreenName>(screens::stats_end_friends)
                                                        : static_cast<ScreenName>(screens::stats_end_game))
                                        : (isFriendly() ? static_cast<ScreenName>(screens::home_friends)
                                                        : static_cast<ScreenName>(screens::home2));
        ada.expectScreen(next);
        return counted;
    }

    std::vector<int> serverRecordOf(const Player& player) { return rig::serverRecordOf(world, player); }
};

using LeftDuel = Leaving<Row>;

TEST_P(LeftDuel, TheSurvivorTheServerAndTheNextProfileAgree)
{
    const Row row = GetParam();
    useRowLatency();
    startDuel();
    // Fetched before Ben leaves, so that the comparison further down tells whether an object
    // handed out earlier got the result too, and not just the profile the game has by then.
    const auto books = ada.game().store.getObjectForKey(keys::profil);
    playRoundOneAndLeave(row.exit);

    // Where the server's own clock puts the end of the first round.
    const bool counted = adaSeesTheEnd();
    // From 2300 to 2700 ms either verdict is accepted, and the rest of the test asks only that all
    // sides agree. Outside that band the verdict is fixed: 2250 ms must not count, 2750 ms must.
    if (row.leftAfter < 2300ms || row.leftAfter > 2700ms) {
        EXPECT_EQ(counted, row.leftAfter > 2500ms);
    }
    ada.wait(2s);

    if (isFriendly()) {
        // The pointer form of `any_cast` yields null for params of another type, so a duel that
        // did not count gives a plain null here and no exception.
        const FriendDuelResultParams* shown =
            std::any_cast<FriendDuelResultParams>(&ada.game().screens.params());
        EXPECT_EQ(shown != nullptr, counted);
        if (shown != nullptr) {
            EXPECT_EQ(shown->result, DuelResult::won);
            EXPECT_EQ(shown->player1.answers.size(), shown->player2.answers.size());
        }
        // The record holds wins, draws and losses in that order, so one counted win is {1, 0, 0}.
        // A duel that did not count leaves an empty list, which is not the same as three zeros.
        const std::vector<int> expected = counted ? std::vector{1, 0, 0} : std::vector<int>{};
        EXPECT_EQ(recordOf(ada.game().store.valueForKey(keys::friends_stats)), expected);
        EXPECT_EQ(serverRecordOf(ada), expected);
        return;
    }

    const UserProfile onServer = world.server.profileOf(ada.name);
    // The world is new and sees one duel, so each count is 0 or 1, and Ada's win has to come
    // together with Ben's loss.
    EXPECT_EQ(onServer.statistics.nbWins, counted ? 1 : 0);
    EXPECT_EQ(world.server.profileOf(ben.name).statistics.nbLosses(), counted ? 1 : 0);
    EXPECT_EQ(booksOf(*books), booksOf(onServer));
    EXPECT_EQ(booksOf(ada.profile()), booksOf(onServer)) << "the next profile from the server";
    // Results may be on screen only if the duel counted. The ASSERT ends the test before
    // `games.at(0)`, which would throw if the server had kept no duel.
    if (const auto* shown = std::any_cast<DuelResultParams>(&ada.game().screens.params())) {
        ASSERT_TRUE(counted);
        EXPECT_EQ(shown->result, DuelResult::won);
        EXPECT_EQ(shown->userScore, onServer.games.at(0).player1.score);
        // A score below zero on the server is expected on the screen as 0.
        EXPECT_EQ(shown->opponentScore, std::max(onServer.games.at(0).player2.score, 0));
    }
}

/// The survivor answers while the news of the leaver is on its way, and the server hears of the leaving
/// first.
TEST(LeftDuel, AnAnswerOnItsWayWhenTheOpponentLeavesCountsTheSameOnBothSides)
{
    // Tries an early round, with one full round behind it, and the last one, where no further
    // question follows Ada's answer.
    for (const int round : {2, questionsPerDuel}) {
        SCOPED_TRACE(round);
        // Each pass needs its own world: a duel left over from the first would stay in the
        // statistics, and `totalScore` would no longer be the score of one duel.
        World world;
        auto [ada, ben] = world.twoFriends();
        ada.phone.network.latency = ben.phone.network.latency = 250ms;
        ada.patience = 1min;
        startDuel(ada, ben, false);
        const auto books = ada.game().store.getObjectForKey(keys::profil);
        playRounds(ada, rightAfter(0ms), ben, wrongAfter(0ms), round - 1);
        waitForButtons(ada);
        ben.suspend();
        // Ada answers 100 ms after Ben has gone. That is less than the 250 ms latency, so the news
        // cannot have reached her game and her answer sets out as if he were still there.
        playRounds(ada.wait(100ms), rightAfter(0ms));

        // The value form of `any_cast` throws when the screen holds other params, which fails the
        // test at once.
        const DuelResultParams shown = std::any_cast<DuelResultParams>(
            ada.expectScreen(screens::stats_end_game).game().screens.params());
        ada.wait(2s);
        const UserProfile onServer = world.server.profileOf(ada.name);
        EXPECT_EQ(shown.userScore, onServer.games.at(0).player1.score);
        EXPECT_EQ(shown.userScore, onServer.statistics.totalScore);
        EXPECT_EQ(booksOf(*books), booksOf(onServer));
    }
}

/// The news that the friend left never reaches the survivor's game, which then asks the server.
using LostVerdict = LeftDuel;

// The alias gives the same fixture a second suite with rows of its own. No time is compared with
// 2500 ms here; what the server booked is the only measure.
TEST_P(LostVerdict, TheSurvivorStillShowsWhatTheServerBooked)
{
    useRowLatency();
    // Returning false withholds a frame, true lets it through. A text that does not decode is
    // judged as a blank `ChannelFrame`, so there is an event to compare. The filter is in place
    // before the duel starts, so no news of a leaving can slip by.
    ada.phone.network.filterIncoming = [](std::string& text) {
        return decodeFrame(text).value_or(ChannelFrame{}).event != events::playerLeft.name;
    };
    startDuel();
    playRoundOneAndLeave(GetParam().exit);

    const bool counted = adaSeesTheEnd();
    ada.wait(2s);
    if (!isFriendly()) {
        const UserProfile onServer = world.server.profileOf(ada.name);
        EXPECT_EQ(counted, onServer.statistics.nbWins == 1);
        EXPECT_EQ(booksOf(ada.profile()), booksOf(onServer)) << "the next profile from the server";
        return;
    }
    const std::vector<int> onServer = serverRecordOf(ada);
    EXPECT_EQ(counted, !onServer.empty());
    EXPECT_EQ(recordOf(ada.game().store.valueForKey(keys::friends_stats)), onServer);
}

using LateVerdict = Leaving<LateRow>;

/// However long the news of the leaving takes, the survivor shows what the server booked, and the store holds
/// it.
TEST_P(LateVerdict, TheSurvivorWaitsForItAndShowsWhatTheServerBooked)
{
    const LateRow row = GetParam();
    useRowLatency();
    // The filter and the timer hold copies of one pointer and so see the same flag; a bool
    // captured by value would give each its own.
    auto released = std::make_shared<bool>(false);
    ada.phone.network.filterIncoming = [this, row, released](std::string& text) {
        // Once the timer has set the flag everything passes, so the text it delivers is not held
        // back again should it meet the filter a second time.
        if (*released || decodeFrame(text).value_or(ChannelFrame{}).event != events::playerLeft.name)
            return true;
        // Captures `text` by value, since the string belongs to the filter's caller and the timer
        // may fire as much as 15 s later.
        world.timeline.after(row.delay, [this, text, released] {
            *released = true;
            // Looked up when the timer fires, not when the frame was held, because the connection
            // may have closed or been replaced meanwhile. Null means that there is nobody to tell.
            if (Connection* presence = ada.connection("presence-"))
                presence->deliver(text);
        });
        return false;
    };
    startDuel();
    const auto books = ada.game().store.getObjectForKey(keys::profil);
    playRoundOneAndLeave(row.exit);

    const bool counted = adaSeesTheEnd();
    // Leaves time for the held news to arrive and take effect: a delay of 500 ms gives 4 s, one of
    // 15000 ms gives 17 s.
    ada.wait(std::max<Millis>(row.delay, 2s) + 2s);
    if (isFriendly()) {
        const std::vector<int> onServer = serverRecordOf(ada);
        EXPECT_EQ(counted, !onServer.empty());
        EXPECT_EQ(recordOf(ada.game().store.valueForKey(keys::friends_stats)), onServer);
        return;
    }
    const UserProfile onServer = world.server.profileOf(ada.name);
    EXPECT_EQ(counted, onServer.statistics.nbWins == 1);
    EXPECT_EQ(booksOf(ada.profile()), booksOf(onServer)) << "the next profile from the server";
}

INSTANTIATE_TEST_SUITE_P(
    Delayed, LateVerdict, testing::ValuesIn([] {
        // Two kinds, two exits, two times and seven delays make 56 rows. The times are the edges
        // of the band in which `LeftDuel` accepts either verdict.
        std::vector<LateRow> rows;
        for (const Kind kind : {Kind::random, Kind::friendly}) {
            for (const Exit exit : {Exit::quits, Exit::pauses}) {
                for (const Millis left : {2300ms, 2700ms}) {
                    for (const Millis delay : {500ms, 2000ms, 5000ms, 8000ms, 9500ms, 10500ms, 15000ms})
                        rows.push_back({{kind, exit, 80ms, left}, delay});
                }
            }
        }
        return rows;
    }()),
    [](const testing::TestParamInfo<LateRow>& info) {
        // The test library wants unique names without spaces or signs, so a row becomes, say,
        // "RandomQuits2300msAfterRoundOneTold500msLate".
        const LateRow& row = info.param;
        return std::string(row.kind == Kind::random ? "Random" : "Friend") +
               (row.exit == Exit::quits ? "Quits" : "Pauses") + std::to_string(row.leftAfter.count()) +
               "msAfterRoundOneTold" + std::to_string(row.delay.count()) + "msLate";
    });

struct BothLeaveRow {
    Kind kind;
    Millis latency;
    /// Ben leaves that long after the last answer of the first round, and Ada `adaAfter` later still.
    Millis benAfter;
    Millis adaAfter;
};

// Nobody is the survivor here, so what was booked, shown and kept is read for either player
// through the same three helpers.
struct BothLeave : testing::TestWithParam<BothLeaveRow> {
    World world{{.server = {.premiumForAll = GetParam().kind == Kind::friendly}}};
    std::pair<Player&, Player&> both = world.twoFriends();
    Player& ada = both.first;
    Player& ben = both.second;

    bool isFriendly() const { return GetParam().kind == Kind::friendly; }

    /// What the server booked for that player: 'w', 'd', 'l', or '-' for nothing.
    char bookedFor(const Player& player)
    {
        if (isFriendly()) {
            const std::vector<int> record = serverRecordOf(world, player);
            if (record.empty())
                return '-';
            // There is one duel in each world, so a record that is neither a win nor a draw is a
            // loss: {0, 0, 1} gives 'l'.
            return record[0] > 0 ? 'w' : record[1] > 0 ? 'd' : 'l';
        }
        const UserStatistics statistics = world.server.profileOf(player.name).statistics;
        // Without this a player with no booked duel would fall through to 'l'.
        if (statistics.nbGames == 0)
            return '-';
        return statistics.nbWins > 0 ? 'w' : statistics.nbDraws > 0 ? 'd' : 'l';
    }

    /// What the player's game said: 'l' for the alert of a lost duel, 'w' for won results or the news that
    /// the opponent left, '-' for neither.
    char shownTo(Player& player)
    {
        // The local has the name of the namespace, but lookup in front of `::` ignores variables,
        // so `screens::home2` still finds the screen.
        const Screens& screens = player.game().screens;
        player.waitUntil("the duel is over", [&] {
            return player.sees("AV_TITLE_PREVENT_CHEATING") || player.sees("AV_TITLE_PLAYER_LEFT_CANCEL") ||
                   screens.isCurrent(screens::home2) || screens.isCurrent(screens::home_friends) ||
                   screens.isCurrent(screens::stats_end_game) ||
                   screens.isCurrent(screens::stats_end_friends);
        });
        player.wait(600ms);
        // Has to be read before the loop below closes the alerts.
        char shown = player.sees("AV_TITLE_PREVENT_CHEATING")     ? 'l'
                     : player.sees("AV_TITLE_PLAYER_LEFT_CANCEL") ? 'w'
                                                                  : '-';
        while (player.tryTap("OK"))
            player.wait(600ms);
        player.wait(1s);
        // Results on the screen overrule the letter taken from the alert; without them that letter
        // stands.
        if (const auto* result = std::any_cast<DuelResultParams>(&screens.params()))
            shown = result->userScore > result->opponentScore ? 'w' : 'l';
        if (const auto* result = std::any_cast<FriendDuelResultParams>(&screens.params()))
            shown = result->result == DuelResult::won ? 'w' : result->result == DuelResult::lost ? 'l' : 'd';
        return shown;
    }

    /// What the player's game keeps of the duel, and what the server does.
    std::pair<std::string, std::string> books(const Player& player)
    {
        if (isFriendly()) {
            // Printed as text so that both kinds of duel return the same pair: a single win
            // becomes "{ 1, 0, 0 }".
            return {testing::PrintToString(recordOf(player.game().store.valueForKey(keys::friends_stats))),
                    testing::PrintToString(serverRecordOf(world, player))};
        }
        return {booksOf(player.profile()), booksOf(world.server.profileOf(player.name))};
    }
};

/// Each gives up, one a moment after the other: no game says that a duel was lost which the server booked
/// as won, and each keeps what the server booked.
TEST_P(BothLeave, EachGameSaysWhatTheServerBookedForItsPlayer)
{
    const BothLeaveRow row = GetParam();
    ada.phone.network.latency = ben.phone.network.latency = row.latency;
    ada.patience = ben.patience = 1min;
    startDuel(ada, ben, isFriendly());
    playRounds(ada, rightAfter(200ms), ben, rightAfter(900ms));
    // The two waits add up: 2000 ms for Ben and 600 ms for Ada have him leave before 2500 ms and
    // her after it, at 2600 ms.
    world.wait(row.benAfter);
    ben.suspend();
    world.wait(row.adaAfter);
    ada.suspend();
    world.wait(2s);
    ben.resume();
    ada.resume();

    for (Player* player : {&ben, &ada}) {
        SCOPED_TRACE(player->name);
        const char shown = shownTo(*player);
        const char booked = bookedFor(*player);
        // A loss is shown exactly when one was booked, and a booked win must be shown as a win. A
        // draw or no booking rules out 'l' alone, so '-' passes there.
        EXPECT_EQ(shown == 'l', booked == 'l') << "shown " << shown << ", booked " << booked;
        if (booked == 'w') {
            EXPECT_EQ(shown, 'w');
        }
    }
    world.wait(3s);
    for (const Player* player : {&ben, &ada}) {
        const auto [kept, booked] = books(*player);
        EXPECT_EQ(kept, booked) << player->name;
    }
}

INSTANTIATE_TEST_SUITE_P(OneAfterTheOther, BothLeave, testing::ValuesIn([] {
                             // Two kinds, three latencies, two times for Ben and ten for Ada make
                             // 120 rows.
                             std::vector<BothLeaveRow> rows;
                             for (const Kind kind : {Kind::random, Kind::friendly}) {
                                 for (const Millis latency : {0ms, 80ms, 250ms}) {
                                     for (const Millis ben : {2000ms, 3000ms}) {
                                         for (const Millis ada : {0ms, 100ms, 200ms, 300ms, 400ms, 500ms,
                                                                  600ms, 1000ms, 1500ms, 4000ms})
                                             rows.push_back({kind, latency, ben, ada});
                                     }
                                 }
                             }
                             return rows;
                         }()),
                         [](const auto& info) {
                             const BothLeaveRow& row = info.param;
                             return std::string(row.kind == Kind::random ? "Random" : "Friend") +
                                    std::to_string(row.latency.count()) + "msLatencyBenAt" +
                                    std::to_string(row.benAfter.count()) + "msAdaAfter" +
                                    std::to_string(row.adaAfter.count()) + "ms";
                         });

struct GiveUp {
    int roundsPlayed;
    Millis latency;
    // Whether a loss is expected: a duel left in its first round is not booked, one left in its
    // third is.
    bool counts;
};

struct GivingUpAFriendDuel : testing::TestWithParam<GiveUp> {};

/// The one who gave up is told of a loss only when the server booked one, once, and keeps the record the
/// server keeps.
TEST_P(GivingUpAFriendDuel, IsToldOnceAndOnlyWhenTheServerCountsIt)
{
    const GiveUp& giving = GetParam();
    World world{{.server = {.premiumForAll = true}}};
    auto [ada, ben] = world.twoFriends();
    ada.phone.network.latency = ben.phone.network.latency = giving.latency;
    startDuel(ada, ben, true);
    // Ada is right and Ben wrong in each round played, so a loss in her record can come only from
    // giving up.
    playRounds(ada, rightAfter(), ben, wrongAfter(), giving.roundsPlayed);
    waitForButtons(ada).suspend().wait(2s).resume();

    ada.waitUntil("the duel is left", [&] {
        return ada.sees("AV_DESCTIPTION_PREVENT_CHEATING") ||
               ada.game().screens.isCurrent(screens::home_friends);
    });
    EXPECT_EQ(ada.sees("AV_DESCTIPTION_PREVENT_CHEATING"), giving.counts);
    if (ada.sees("AV_DESCTIPTION_PREVENT_CHEATING"))
        ada.tap("OK");
    // Three more seconds on the home screen give a repeated alert the chance to show itself.
    ada.expectScreen(screens::home_friends).wait(3s);
    EXPECT_FALSE(ada.sees("AV_DESCTIPTION_PREVENT_CHEATING")) << "a second alert for the same duel";

    const std::vector<int> expected = giving.counts ? std::vector{0, 0, 1} : std::vector<int>{};
    EXPECT_EQ(serverRecordOf(world, ada), expected) << "on the server";
    EXPECT_EQ(recordOf(ada.game().store.valueForKey(keys::friends_stats)), expected) << "in the game";
}

INSTANTIATE_TEST_SUITE_P(Friends, GivingUpAFriendDuel,
                         testing::Values(GiveUp{0, 0ms, false}, GiveUp{0, 250ms, false}, GiveUp{2, 0ms, true},
                                         GiveUp{2, 250ms, true}),
                         [](const auto& info) {
                             // Ada leaves in the round after those played, hence the 1 added: two
                             // rounds give "InRound3With250msLatency".
                             return "InRound" + std::to_string(info.param.roundsPlayed + 1) + "With" +
                                    std::to_string(info.param.latency.count()) + "msLatency";
                         });

// From 1800 to 3100 ms in steps of 50, both ends included, there are 27 times; with two kinds, two
// exits and three latencies that makes 324 rows.
std::vector<Row> sweep()
{
    std::vector<Row> rows;
    for (const Kind kind : {Kind::random, Kind::friendly}) {
        for (const Exit exit : {Exit::quits, Exit::pauses}) {
            for (const Millis latency : {0ms, 80ms, 250ms}) {
                for (Millis left = 1800ms; left <= 3100ms; left += 50ms)
                    rows.push_back({kind, exit, latency, left});
            }
        }
    }
    return rows;
}

// All four fields go into the name, so no two rows of one suite share it.
std::string nameOf(const testing::TestParamInfo<Row>& info)
{
    const Row& row = info.param;
    return std::string(row.kind == Kind::random ? "Random" : "Friend") +
           (row.exit == Exit::quits ? "Quits" : "Pauses") + std::to_string(row.latency.count()) +
           "msLatency" + std::to_string(row.leftAfter.count()) + "msAfterRoundOne";
}

INSTANTIATE_TEST_SUITE_P(AcrossTheEndOfRoundOne, LeftDuel, testing::ValuesIn(sweep()), nameOf);

INSTANTIATE_TEST_SUITE_P(Friends, LostVerdict, testing::ValuesIn([] {
                             std::vector<Row> rows;
                             for (Millis left = 2300ms; left <= 2900ms; left += 100ms)
                                 rows.push_back({Kind::friendly, Exit::pauses, 80ms, left});
                             return rows;
                         }()),
                         nameOf);

// The prefix keeps these 14 rows apart from those under `Friends`, which run through the same
// test. They reach from well before 2500 ms to well past it.
INSTANTIATE_TEST_SUITE_P(
    Random, LostVerdict, testing::ValuesIn([] {
        std::vector<Row> rows;
        for (const Exit exit : {Exit::quits, Exit::pauses}) {
            for (const Millis left : {1800ms, 2000ms, 2200ms, 2400ms, 2600ms, 3000ms, 6000ms})
                rows.push_back({Kind::random, exit, 80ms, left});
        }
        return rows;
    }()),
    nameOf);

} // namespace
} // namespace kelvaro::rig
