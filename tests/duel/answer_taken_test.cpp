// The server's word on when it took an answer, "answer_taken", held up on its way or overtaken by the news of
// the opponent's leaving: both games tell the story that the server booked.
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

enum class Kind { random, friendly };
enum class Exit { stays, quits, suspends };

struct Row {
    Kind kind;
    Millis latency;
    /// From 0: the round whose answer of Ada's the server takes later than she claims.
    int retimed;
    /// How much later than the rest "answer_taken" for that round reaches her.
    Millis wordHeld;
    Exit exit = Exit::stays;
    /// When Ben leaves, from the moment Ada answers the re-timed round.
    Millis leaves{};
    /// After the busy overlay has come up over her last round, while the word is awaited.
    std::optional<Millis> adaSuspends;
    /// His answer to the re-timed round, so late that it is the round's last; he then leaves `leaves` after
    /// it.
    std::optional<Millis> benAnswersAt;
};

/// Far more than the allowance that the server gives the network.
constexpr Millis hold = 6s;
/// Her answers, and his but in the round before the re-timed one.
constexpr Millis quick = 300ms;

std::string nameOf(const testing::TestParamInfo<Row>& info)
{
    const Row& row = info.param;
    std::string name = std::string(row.kind == Kind::random ? "Random_" : "Friendly_") +
                       std::to_string(row.latency.count()) + "ms_Round" + std::to_string(row.retimed + 1) +
                       "_WordHeld" + std::to_string(row.wordHeld.count()) + "ms";
    if (row.exit != Exit::stays)
        name += std::string(row.exit == Exit::quits ? "_BenQuits" : "_BenSuspends") +
                (row.leaves < 0ms ? "Before" : "After") + std::to_string(std::abs(row.leaves.count())) + "ms";
    if (row.adaSuspends)
        name += "_AdaSuspendsAfter" + std::to_string(row.adaSuspends->count()) + "ms";
    if (row.benAnswersAt)
        name += "_HisAnswerLastAt" + std::to_string(row.benAnswersAt->count()) + "ms";
    return name;
}

/// What a player was shown at the end of the duel.
struct Told {
    bool opponentLeft = false;
    bool gaveUp = false;
    std::optional<std::pair<int, int>> scores;
    std::optional<DuelResult> result;
};

struct AnswerTaken : testing::TestWithParam<Row> {
    World world{{.server = {.premiumForAll = GetParam().kind == Kind::friendly}}};
    std::pair<Player&, Player&> both = world.twoFriends();
    Player& ada = both.first;
    Player& ben = both.second;

    bool isFriendly() const { return GetParam().kind == Kind::friendly; }

    /// Ben's answer to the round before the re-timed one is held up on its way to Ada, and so is whatever
    /// follows it; and so is the word on her answer to the re-timed round.
    void bendAdasNetwork()
    {
        FakeNetwork& network = ada.phone.network;
        network.filterIncoming = [this, &network](std::string& text) {
            const std::optional<ChannelFrame> frame = decodeFrame(text);
            const Row& row = GetParam();
            std::optional<Millis> extra;
            if (frame && frame->event == events::gameAnswer.name &&
                decode<GameAnswer>(frame->data).value_or(GameAnswer{}).index == row.retimed - 1)
                extra = hold;
            if (frame && frame->event == events::answerTaken.name &&
                decode<TakenAnswer>(frame->data).value_or(TakenAnswer{}).index == row.retimed)
                extra = row.wordHeld;
            if (extra) {
                network.latency = row.latency + *extra;
                world.timeline.after(1ms, [this, &network] { network.latency = GetParam().latency; });
            }
            return true;
        };
    }

    void benLeaves()
    {
        if (GetParam().exit == Exit::quits)
            ben.kill();
        else if (GetParam().exit == Exit::suspends)
            ben.suspend();
    }

    /// Both are right in every round, Ben slower in the round before the re-timed one: honest times would
    /// give Ada the win by two points.
    void play()
    {
        const Row& row = GetParam();
        playRounds(ada, rightAfter(quick), ben, rightAfter(quick), row.retimed - 1);
        playRounds(ada, rightAfter(quick), ben, rightAfter(2100ms));
        if (row.benAnswersAt) {
            playRounds(ada, rightAfter(quick), ben, rightAfter(*row.benAnswersAt));
            ben.wait(row.leaves);
            return benLeaves();
        }
        // His round began long before hers.
        playRounds(ben, rightAfter(quick));
        waitForButtons(ada);
        // The news of his leaving may end her round before she answers.
        if (row.exit != Exit::stays && row.leaves < 0ms)
            world.timeline.after(quick + row.leaves, [this] { benLeaves(); });
        playRounds(ada, rightAfter(quick));
        if (row.exit != Exit::stays && row.leaves >= 0ms) {
            ada.wait(row.leaves);
            benLeaves();
        }
        // Whoever leaves before the duel is over forfeits it, and it ends there.
        if (row.exit == Exit::stays)
            playRounds(ada, rightAfter(quick), ben, rightAfter(quick), questionsPerDuel - row.retimed - 1);
    }

    /// Waits for the duel to end on that player's screens and says what they were told.
    Told endOf(Player& player)
    {
        Told told;
        const Screens& shown = player.game().screens;
        const ScreenName results = isFriendly() ? static_cast<ScreenName>(screens::stats_end_friends)
                                                : static_cast<ScreenName>(screens::stats_end_game);
        const ScreenName home = isFriendly() ? static_cast<ScreenName>(screens::home_friends)
                                             : static_cast<ScreenName>(screens::home2);
        player.waitUntil("the duel is over", [&] {
            told.opponentLeft = told.opponentLeft || player.sees("AV_DESCRIPTION_PLAYER_LEFT_CANCEL");
            told.gaveUp = told.gaveUp || player.sees("AV_DESCTIPTION_PREVENT_CHEATING");
            player.tryTap("OK");
            return (shown.isCurrent(results) || shown.isCurrent(home)) && !shown.isSliding();
        });
        if (const auto* params = std::any_cast<FriendDuelResultParams>(&shown.params())) {
            told.scores = std::pair(params->player1.score, params->player2.score);
            told.result = params->result;
        } else if (const auto* params = std::any_cast<DuelResultParams>(&shown.params())) {
            told.scores = std::pair(params->userScore, params->opponentScore);
            told.result = params->result;
        }
        return told;
    }

    /// The player's result as the server booked it, and whether the duel was played out.
    struct Booked {
        std::optional<DuelResult> result;
        bool playedOut = false;
        /// Random duels only: as listed for the player.
        std::optional<std::pair<int, int>> scores;
    };

    Booked bookedFor(const Player& player)
    {
        Booked booked;
        if (isFriendly()) {
            const std::vector<int> record = serverRecordOf(world, player);
            for (const DuelResult result : {DuelResult::won, DuelResult::drawn, DuelResult::lost}) {
                if (!record.empty() && record == recordOf(result))
                    booked.result = result;
            }
            return booked;
        }
        const UserProfile profile = world.server.profileOf(player.name);
        if (profile.statistics.nbGames == 0)
            return booked;
        const SeasonGameEntry& entry = profile.games.at(0);
        booked.scores = std::pair(entry.player1.score, entry.player2.score);
        booked.playedOut = entry.player1.score != leftDuelScore && entry.player2.score != leftDuelScore;
        booked.result = profile.statistics.nbWins > 0    ? DuelResult::won
                        : profile.statistics.nbDraws > 0 ? DuelResult::drawn
                                                         : DuelResult::lost;
        return booked;
    }

    void expectStoredAsOnServer(Player& player)
    {
        if (isFriendly()) {
            EXPECT_EQ(recordOf(player.game().store.valueForKey(keys::friends_stats)),
                      serverRecordOf(world, player))
                << player.name;
            return;
        }
        EXPECT_EQ(booksOf(*player.game().store.getObjectForKey(keys::profil)),
                  booksOf(world.server.profileOf(player.name)))
            << player.name;
    }
};

TEST_P(AnswerTaken, BothGamesTellWhatTheServerBooked)
{
    const Row& row = GetParam();
    ada.phone.network.latency = ben.phone.network.latency = row.latency;
    ada.patience = ben.patience = 2min;
    startDuel(ada, ben, isFriendly());
    bendAdasNetwork();
    play();
    if (row.adaSuspends) {
        ada.waitUntil("her game waits for the word on her last answer",
                      [&] { return ada.game().waitScreen.isOnScreen(); });
        ada.wait(*row.adaSuspends).suspend().wait(2s).resume();
    }

    const Told hers = endOf(ada);
    if (row.exit == Exit::suspends)
        ben.wait(2s).resume();
    const std::optional<Told> his = row.exit == Exit::quits ? std::nullopt : std::optional(endOf(ben));
    ada.wait(3s);

    const Booked forHer = bookedFor(ada);
    const Booked forHim = bookedFor(ben);
    ASSERT_TRUE(forHer.result.has_value()) << "past the first round, the duel counts";
    if (row.exit == Exit::stays) {
        EXPECT_EQ(*forHer.result, DuelResult::lost) << "the server took an answer of hers later";
    }
    // A friend duel's record does not say how it ended. Ben loses it only by leaving first, unless his answer
    // was the duel's last, which reaches the server before anything that his leaving sends.
    const bool benForfeited =
        isFriendly() ? !row.benAnswersAt && forHim.result == DuelResult::lost : !forHer.playedOut;

    EXPECT_FALSE(hers.gaveUp) << "Ada never gave up";
    if (!benForfeited) {
        EXPECT_FALSE(hers.opponentLeft) << "Ben never left";
    }
    // A friend duel's server keeps no scores: a game that left before the word on its last answer came cannot
    // show the figures that the server's times give, and goes home, where the record shows what was booked.
    if (!hers.result && isFriendly() && row.adaSuspends) {
        EXPECT_FALSE(hers.opponentLeft);
    } else {
        ASSERT_TRUE(hers.result.has_value()) << "Ada is shown the results";
        EXPECT_EQ(*hers.result, *forHer.result);
    }
    if (forHer.scores) {
        EXPECT_EQ(hers.scores->first, forHer.scores->first);
        if (forHer.playedOut) {
            EXPECT_EQ(hers.scores->second, forHer.scores->second);
        }
    }
    expectStoredAsOnServer(ada);
    EXPECT_EQ(booksOf(ada.profile()), booksOf(world.server.profileOf(ada.name)))
        << "the next profile from the server";

    if (!his)
        return;
    EXPECT_FALSE(his->opponentLeft) << "Ada never left";
    EXPECT_EQ(his->gaveUp, benForfeited);
    if (!benForfeited) {
        ASSERT_TRUE(his->result.has_value()) << "Ben is shown the results of the duel played out";
        EXPECT_EQ(*his->result, *forHim.result);
        if (hers.scores && his->scores) {
            EXPECT_EQ(*hers.scores, std::pair(his->scores->second, his->scores->first));
        }
    }
    expectStoredAsOnServer(ben);
}

/// Held up: the game still hears it in time, also after the last round, where it waits for it.
std::vector<Row> wordsHeld()
{
    std::vector<Row> rows;
    for (const Kind kind : {Kind::random, Kind::friendly})
        for (const Millis latency : {0ms, 80ms, 250ms})
            for (const int retimed : {1, 3, questionsPerDuel - 1})
                for (const Millis held : {500ms, 4000ms, 7000ms})
                    rows.push_back({kind, latency, retimed, held});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Held, AnswerTaken, testing::ValuesIn(wordsHeld()), nameOf);

/// Held past the last round's closing, and she is suspended while her game waits for it.
std::vector<Row> suspendedWhileHeld()
{
    std::vector<Row> rows;
    for (const Kind kind : {Kind::random, Kind::friendly})
        for (const Millis latency : {0ms, 80ms, 250ms})
            for (const Millis held : {4000ms, 5500ms})
                for (const Millis after : {0ms, 1000ms})
                    rows.push_back({.kind = kind,
                                    .latency = latency,
                                    .retimed = questionsPerDuel - 1,
                                    .wordHeld = held,
                                    .adaSuspends = after});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Suspended, AnswerTaken, testing::ValuesIn(suspendedWhileHeld()), nameOf);

/// Ben leaves around the moment Ada answers a re-timed round, in the second round or the last. In the last,
/// he has answered long before her, and a suspension after the server took her answer comes while her
/// answer or the last round's closing is still on its way to his screen.
std::vector<Row> leavingsAround()
{
    std::vector<Row> rows;
    for (const Kind kind : {Kind::random, Kind::friendly})
        for (const Millis latency : {0ms, 80ms, 250ms})
            for (const int retimed : {1, questionsPerDuel - 1})
                for (const Exit exit : {Exit::quits, Exit::suspends}) {
                    const bool closes = exit == Exit::suspends && retimed == questionsPerDuel - 1;
                    const std::vector<Millis> moments =
                        closes ? std::vector{-300ms, -100ms, 0ms,    50ms,   100ms, 200ms,
                                             300ms,  500ms,  1000ms, 2000ms, 3000ms}
                               : std::vector{-300ms, 0ms, 200ms, 1000ms, 3000ms};
                    for (const Millis leaves : moments) {
                        // Her last answer is still on its way to his screen. A friend duel's record does
                        // not tell his game whether she left first or the duel was played out.
                        if (kind == Kind::friendly && closes && leaves >= 0ms && leaves < 2 * latency)
                            continue;
                        rows.push_back({kind, latency, retimed, 2000ms, exit, leaves});
                    }
                }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Leaving, AnswerTaken, testing::ValuesIn(leavingsAround()), nameOf);

/// Ben answers the last round after Ada, which ends the duel on the server, and leaves right after.
std::vector<Row> leavingsAfterTheLastAnswer()
{
    std::vector<Row> rows;
    for (const Kind kind : {Kind::random, Kind::friendly})
        for (const Millis latency : {0ms, 80ms, 250ms})
            for (const Exit exit : {Exit::quits, Exit::suspends})
                for (const Millis leaves : {0ms, 100ms, 300ms, 1000ms, 3000ms})
                    rows.push_back({.kind = kind,
                                    .latency = latency,
                                    .retimed = questionsPerDuel - 1,
                                    .wordHeld = 2000ms,
                                    .exit = exit,
                                    .leaves = leaves,
                                    .benAnswersAt = 9000ms});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(LeavingLast, AnswerTaken, testing::ValuesIn(leavingsAfterTheLastAnswer()), nameOf);

struct ComputerRow {
    Millis latency;
    /// From 0: the round whose message (both answers) is held up on its way to the server, so that the next
    /// comes right behind it, before its round can have begun there.
    int heldRound;
    Millis hold;
    /// After the busy overlay has come up over the last round; none: the player stays.
    std::optional<Millis> suspendAfter;
};

struct ComputerAnswerTaken : testing::TestWithParam<ComputerRow> {};

/// Against a computer, both answers of a round come in one message, and the server may take both later than
/// claimed. What the game shows, what it stores and what the server books and sends next are the same.
TEST_P(ComputerAnswerTaken, TheGameShowsAndStoresWhatTheServerBooked)
{
    const ComputerRow& row = GetParam();
    World world;
    Player& player = world.signedIn();
    player.patience = 2min;
    player.phone.network.latency = row.latency;
    player.tap("START_A_NEW_GAME").expectScreen(screens::game);
    playRounds(player, rightAfter(quick), row.heldRound);
    // So late in the round that the computer has answered, and the tap sends both.
    waitForButtons(player).wait(9400ms);
    player.phone.network.latency = row.latency + row.hold;
    playRounds(player, rightAfter(100ms));
    player.phone.network.latency = row.latency;
    playRounds(player, rightAfter(quick), questionsPerDuel - row.heldRound - 1);

    bool gaveUp = false;
    if (row.suspendAfter) {
        player.waitUntil("the game waits for the word on the last answer",
                         [&] { return player.game().waitScreen.isOnScreen(); });
        player.wait(*row.suspendAfter).suspend().wait(2s).resume();
    }
    const Screens& shown = player.game().screens;
    player.waitUntil("the duel is over", [&] {
        gaveUp = gaveUp || player.sees("AV_DESCTIPTION_PREVENT_CHEATING");
        player.tryTap("OK");
        return (shown.isCurrent(screens::stats_end_game) || shown.isCurrent(screens::home2)) &&
               !shown.isSliding();
    });
    player.wait(3s);
    const UserProfile onServer = world.server.profileOf(player.name);
    ASSERT_EQ(onServer.statistics.nbGames, 1);
    const SeasonGameEntry& booked = onServer.games.at(0);
    EXPECT_EQ(gaveUp, booked.player1.score == leftDuelScore);
    EXPECT_FALSE(player.sees("AV_DESCRIPTION_PLAYER_LEFT_CANCEL")) << "a computer never leaves";
    if (booked.player1.score != leftDuelScore) {
        const auto* results = std::any_cast<DuelResultParams>(&shown.params());
        ASSERT_NE(results, nullptr) << "the results of the duel played out";
        EXPECT_EQ(std::pair(results->userScore, results->opponentScore),
                  std::pair(booked.player1.score, booked.player2.score));
    }
    EXPECT_EQ(booksOf(*player.game().store.getObjectForKey(keys::profil)), booksOf(onServer));
    EXPECT_EQ(booksOf(player.profile()), booksOf(onServer)) << "the next profile from the server";
}

std::vector<ComputerRow> computerRows()
{
    std::vector<ComputerRow> rows;
    for (const Millis latency : {0ms, 80ms, 250ms}) {
        for (const int held : {0, questionsPerDuel - 2})
            for (const Millis hold : {4s, 7s, 9s, 12s, 14s})
                rows.push_back({latency, held, hold});
        // Held so long that the game waits for the word on its last answer, and is suspended meanwhile.
        for (const Millis hold : {11s, 12s, 13s})
            for (const Millis after : {0ms, 1000ms, 3000ms})
                rows.push_back({latency, questionsPerDuel - 2, hold, after});
    }
    return rows;
}

INSTANTIATE_TEST_SUITE_P(, ComputerAnswerTaken, testing::ValuesIn(computerRows()),
                         [](const testing::TestParamInfo<ComputerRow>& info) {
                             const ComputerRow& row = info.param;
                             std::string name = std::to_string(row.latency.count()) + "ms_Round" +
                                                std::to_string(row.heldRound + 1) + "HeldUp" +
                                                std::to_string(row.hold.count()) + "ms";
                             if (row.suspendAfter)
                                 name += "_SuspendedAfter" + std::to_string(row.suspendAfter->count()) + "ms";
                             return name;
                         });

} // namespace
} // namespace kelvaro::rig
