// An honest game that begins a round late, because the answer that ended the round before was held up on its
// way to it: the server takes its next answer at a later time than it claims, and both games and the server
// still tell the same story.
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

struct Row {
    Kind kind;
    /// From 0: the round whose last answer reaches Ada late, so that the next one begins late on her screen.
    int heldRound;
    /// Each way.
    Millis latency;
};

/// Far more than the allowance that the server gives the network.
constexpr Millis hold = 6s;

struct LateRound : testing::TestWithParam<Row> {
    World world{{.server = {.premiumForAll = GetParam().kind == Kind::friendly}}};
    std::pair<Player&, Player&> both = world.twoFriends();
    Player& ada = both.first;
    Player& ben = both.second;

    bool isFriendly() const { return GetParam().kind == Kind::friendly; }

    void startDuel() { rig::startDuel(ada, ben, isFriendly()); }

    /// Ben's answer to that round is held up on its way to Ada, and so is whatever follows it.
    void holdUpBensAnswer(int round)
    {
        FakeNetwork& network = ada.phone.network;
        network.filterIncoming = [this, round, &network](std::string& text) {
            const std::optional<ChannelFrame> frame = decodeFrame(text);
            if (frame && frame->event == events::gameAnswer.name &&
                decode<GameAnswer>(frame->data).value_or(GameAnswer{}).index == round) {
                network.latency = GetParam().latency + hold;
                world.timeline.after(1ms, [this, &network] { network.latency = GetParam().latency; });
            }
            return true;
        };
    }

    std::vector<int> serverRecordOf(const Player& player) { return rig::serverRecordOf(world, player); }

    /// Every round is right for both, in 300 ms, but Ben is slower to answer the held one: honest times
    /// would give Ada the win by two points.
    void play()
    {
        const int held = GetParam().heldRound;
        playRounds(ada, rightAfter(300ms), ben, rightAfter(300ms), held);
        playRounds(ada, rightAfter(300ms), ben, rightAfter(2100ms));
        playRounds(ada, rightAfter(300ms), ben, rightAfter(300ms), questionsPerDuel - held - 1);
    }
};

TEST_P(LateRound, BothGamesAndTheServerTellTheSameStory)
{
    ada.phone.network.latency = ben.phone.network.latency = GetParam().latency;
    ada.patience = ben.patience = 2min;
    startDuel();
    const auto adaBooks = ada.game().store.getObjectForKey(keys::profil);
    const auto benBooks = ben.game().store.getObjectForKey(keys::profil);
    holdUpBensAnswer(GetParam().heldRound);
    play();

    if (isFriendly()) {
        const auto hers = std::any_cast<FriendDuelResultParams>(
            ada.expectScreen(screens::stats_end_friends).game().screens.params());
        const auto his = std::any_cast<FriendDuelResultParams>(
            ben.expectScreen(screens::stats_end_friends).game().screens.params());
        EXPECT_EQ(std::pair(hers.player1.score, hers.player2.score),
                  std::pair(his.player2.score, his.player1.score));
        EXPECT_LT(hers.player1.score, GAME_MAX_POINTS) << "the server took an answer of hers later";
        ada.wait(2s);
        const std::vector<int> onServer = serverRecordOf(ada);
        EXPECT_EQ(recordOf(hers.result), onServer);
        EXPECT_EQ((std::vector{hers.player2.w, hers.player2.d, hers.player2.l}), onServer);
        EXPECT_EQ(recordOf(ada.game().store.valueForKey(keys::friends_stats)), onServer);
        // Where the friend's wins are those against the player.
        const auto& friends = ada.profile().friends;
        const auto listed = std::ranges::find(friends, ben.name, &FriendRecord::username);
        ASSERT_NE(listed, friends.end());
        EXPECT_EQ((std::vector{listed->nbGames - listed->nbWins - listed->nbDraws, listed->nbDraws,
                               listed->nbWins}),
                  onServer)
            << "the next profile from the server";
        EXPECT_EQ(recordOf(ben.game().store.valueForKey(keys::friends_stats)), serverRecordOf(ben));
        return;
    }

    const auto hers =
        std::any_cast<DuelResultParams>(ada.expectScreen(screens::stats_end_game).game().screens.params());
    const auto his =
        std::any_cast<DuelResultParams>(ben.expectScreen(screens::stats_end_game).game().screens.params());
    EXPECT_EQ(std::pair(hers.userScore, hers.opponentScore), std::pair(his.opponentScore, his.userScore));
    ada.wait(2s);
    const UserProfile onServer = world.server.profileOf(ada.name);
    EXPECT_LT(onServer.games.at(0).player1.score, GAME_MAX_POINTS)
        << "the server took an answer of hers later";
    EXPECT_EQ(std::pair(hers.userScore, hers.opponentScore),
              std::pair(onServer.games.at(0).player1.score, onServer.games.at(0).player2.score));
    EXPECT_EQ(booksOf(*adaBooks), booksOf(onServer));
    EXPECT_EQ(booksOf(ada.profile()), booksOf(onServer)) << "the next profile from the server";
    EXPECT_EQ(booksOf(*benBooks), booksOf(world.server.profileOf(ben.name)));
}

// With 1300 ms each way, the server's word on her last answer comes after her game could have shown the
// results.
INSTANTIATE_TEST_SUITE_P(, LateRound,
                         testing::ValuesIn(std::vector<Row>{
                             {Kind::random, 2, 10ms},
                             {Kind::random, 2, 300ms},
                             {Kind::random, 4, 10ms},
                             {Kind::random, 4, 300ms},
                             {Kind::random, 4, 1300ms},
                             {Kind::friendly, 2, 10ms},
                             {Kind::friendly, 2, 300ms},
                             {Kind::friendly, 4, 10ms},
                             {Kind::friendly, 4, 300ms},
                             {Kind::friendly, 4, 1300ms},
                         }),
                         [](const testing::TestParamInfo<Row>& info) {
                             const Row& row = info.param;
                             return std::string(row.kind == Kind::random ? "Random" : "Friendly") + "_Round" +
                                    std::to_string(row.heldRound + 2) + "Late_" +
                                    std::to_string(row.latency.count()) + "ms";
                         });

/// The server's word on the player's last answer of the duel never reaches the game.
void loseWordOnLastAnswer(Player& player)
{
    player.phone.network.filterIncoming = [](std::string& text) {
        const std::optional<ChannelFrame> frame = decodeFrame(text);
        return !frame || frame->event != events::answerTaken.name ||
               decode<TakenAnswer>(frame->data).value_or(TakenAnswer{}).index != questionsPerDuel - 1;
    };
}

/// The duel's channel fails while the game waits for the word on its last answer, which never comes: the duel
/// ends as one cut off before its end, under the alert, and the game keeps the server's books.
TEST(LastAnswerUntold, ADuelCutOffMeanwhileShowsNoResultOfItsOwn)
{
    World world;
    auto [ada, ben] = world.twoFriends();
    ada.phone.network.latency = ben.phone.network.latency = 2s;
    ada.patience = ben.patience = 2min;
    startDuel(ada, ben, false);
    loseWordOnLastAnswer(ada);
    playRounds(ada, rightAfter(300ms), ben, rightAfter(300ms), questionsPerDuel);
    ada.waitUntil("her game waits for the word on her last answer",
                  [&] { return ada.game().waitScreen.isOnScreen(); });
    ada.wait(1s);
    ASSERT_TRUE(ada.game().screens.isCurrent(screens::game));
    ada.phone.network.cutConnections();

    ada.expectAlert("AV_DESCRIPTION_CONNECTION_ERROR").tap("OK").expectScreen(screens::home2);
    ada.wait(5s);
    EXPECT_EQ(booksOf(ada.profile()), booksOf(world.server.profileOf(ada.name)));
}

enum class Outcome { won, drawn, lost };

struct Suspension {
    Kind kind;
    Millis latency;
    Outcome outcome;
    /// After the busy overlay has come up over the last round.
    Millis suspendAfter;
};

struct SuspendedWhileTheLastAnswerIsAwaited : testing::TestWithParam<Suspension> {};

/// The duel was played out on the server, and the game, waiting for the word on its last answer, is put in
/// the background: it tells no story the server did not book, and nobody left.
TEST_P(SuspendedWhileTheLastAnswerIsAwaited, TellsWhatTheServerBookedAndNotThatTheOpponentLeft)
{
    const Suspension& row = GetParam();
    const bool friendly = row.kind == Kind::friendly;
    World world{{.server = {.premiumForAll = friendly}}};
    auto [ada, ben] = world.twoFriends();
    ada.phone.network.latency = ben.phone.network.latency = row.latency;
    ada.patience = ben.patience = 2min;
    startDuel(ada, ben, friendly);
    loseWordOnLastAnswer(ada);
    const Move hers =
        row.outcome == Outcome::lost || row.outcome == Outcome::drawn ? wrongAfter(300ms) : rightAfter(300ms);
    const Move his =
        row.outcome == Outcome::won || row.outcome == Outcome::drawn ? wrongAfter(300ms) : rightAfter(300ms);
    playRounds(ada, hers, ben, his, questionsPerDuel);
    ada.waitUntil("her game waits for the word on her last answer",
                  [&] { return ada.game().waitScreen.isOnScreen(); });
    ada.wait(row.suspendAfter).suspend().wait(2s).resume();

    bool toldLeft = false;
    bool toldLost = false;
    const auto isOver = [&] {
        const auto& now = ada.game().screens;
        return friendly ? now.isCurrent(screens::home_friends) || now.isCurrent(screens::stats_end_friends)
                        : now.isCurrent(screens::home2) || now.isCurrent(screens::stats_end_game);
    };
    ada.waitUntil("the duel is over", [&] {
        toldLeft = toldLeft || ada.sees("AV_DESCRIPTION_PLAYER_LEFT_CANCEL");
        toldLost = toldLost || ada.sees("AV_DESCTIPTION_PREVENT_CHEATING");
        ada.tryTap("OK");
        return isOver();
    });
    EXPECT_FALSE(toldLeft) << "Ben never left";
    EXPECT_FALSE(toldLost) << "she played it out";
    const bool onResults = friendly ? ada.game().screens.isCurrent(screens::stats_end_friends)
                                    : ada.game().screens.isCurrent(screens::stats_end_game);
    EXPECT_TRUE(onResults) << "the results of the duel she played out";
    const std::any& params = ada.game().screens.params();
    std::optional<DuelResult> shown;
    if (const auto* results = std::any_cast<FriendDuelResultParams>(&params))
        shown = results->result;
    else if (const auto* results = std::any_cast<DuelResultParams>(&params))
        shown = results->result;
    const DuelResult played = row.outcome == Outcome::won    ? DuelResult::won
                              : row.outcome == Outcome::lost ? DuelResult::lost
                                                             : DuelResult::drawn;
    EXPECT_EQ(shown, played) << "the result of the answers she and Ben gave";
    ada.wait(3s);
    if (friendly) {
        EXPECT_EQ(recordOf(ada.game().store.valueForKey(keys::friends_stats)), serverRecordOf(world, ada));
        return;
    }
    EXPECT_EQ(booksOf(*ada.game().store.getObjectForKey(keys::profil)),
              booksOf(world.server.profileOf(ada.name)));
}

std::vector<Suspension> suspensions()
{
    std::vector<Suspension> rows;
    for (const Kind kind : {Kind::random, Kind::friendly})
        for (const Millis latency : {0ms, 80ms, 250ms})
            for (const Outcome outcome : {Outcome::won, Outcome::drawn, Outcome::lost})
                for (const Millis after : {0ms, 500ms, 2000ms, 4000ms, 5800ms})
                    rows.push_back({kind, latency, outcome, after});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(, SuspendedWhileTheLastAnswerIsAwaited, testing::ValuesIn(suspensions()),
                         [](const testing::TestParamInfo<Suspension>& info) {
                             const Suspension& row = info.param;
                             return std::string(row.kind == Kind::random ? "Random" : "Friendly") + "_" +
                                    std::to_string(row.latency.count()) + "ms_" +
                                    std::string(row.outcome == Outcome::won    ? "Won"
                                                : row.outcome == Outcome::lost ? "Lost"
                                                                               : "Drawn") +
                                    "_After" + std::to_string(row.suspendAfter.count()) + "ms";
                         });

/// What the server has told the player's game about the times at which it took its answers.
std::vector<TakenAnswer> takenFrom(const Player& player)
{
    std::vector<TakenAnswer> taken;
    for (const auto& connection : player.phone.network.connections) {
        for (const std::string& text : connection->received) {
            const std::optional<ChannelFrame> frame = decodeFrame(text);
            if (frame && frame->event == events::answerTaken.name)
                taken.push_back(decode<TakenAnswer>(frame->data).value());
        }
    }
    return taken;
}

/// Against a computer, one message carries both answers of a round. One that is held up on its way lets the
/// next one come before its round can have begun, and the server takes both of its answers at the slowest
/// time.
TEST(LateComputerRound, BothAnswersAreScoredAsTheServerTookThem)
{
    World world;
    Player& player = world.signedIn();
    player.patience = 2min;
    player.tap("START_A_NEW_GAME").expectScreen(screens::game);
    const auto books = player.game().store.getObjectForKey(keys::profil);
    playRounds(player, rightAfter(300ms));
    // So late in the round that the computer has answered, and the tap sends both; held for longer than the
    // next round can last.
    waitForButtons(player).wait(9400ms);
    player.phone.network.latency = 15s;
    playRounds(player, rightAfter(100ms));
    player.phone.network.latency = 10ms;
    playRounds(player, rightAfter(300ms), questionsPerDuel - 2);

    const auto shown =
        std::any_cast<DuelResultParams>(player.expectScreen(screens::stats_end_game).game().screens.params());
    player.wait(2s);
    const std::vector<TakenAnswer> taken = takenFrom(player);
    ASSERT_EQ(taken.size(), std::size_t{questionsPerDuel});
    EXPECT_EQ(encode(taken[2]), encode(TakenAnswer{2, TIME_ROUND, TIME_ROUND}));
    const UserProfile onServer = world.server.profileOf(player.name);
    EXPECT_EQ(std::pair(shown.userScore, shown.opponentScore),
              std::pair(onServer.games.at(0).player1.score, onServer.games.at(0).player2.score));
    EXPECT_EQ(booksOf(*books), booksOf(onServer));
}

} // namespace
} // namespace kelvaro::rig
