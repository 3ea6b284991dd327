#include "rig/world/duel_play.h"
#include "rig/world/world.h"
#include "rules/events.h"
#include "rules/replies.h"
#include "ui/pager/captures.h"
#include "ui/params/duel_start_params.h"
#include "ui/params/friend_duel_result_params.h"

#include <gmock/gmock.h>

namespace kelvaro::rig {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

FriendDuelResultParams resultOf(Player& player)
{
    player.expectScreen(screens::stats_end_friends);
    return std::any_cast<FriendDuelResultParams>(player.game().screens.params());
}

/// Wins, draws and losses as that player's game has them.
std::vector<int> recordOf(const Player& player)
{
    for (const auto& [id, entry] : player.game().store.valueForKey(keys::friends_stats)) {
        if (entry.nbGames > 0)
            return {entry.w, entry.d, entry.l};
    }
    return {};
}

/// The rounds of the answers that the player's game has noted for a duel of that start and category.
std::vector<int> answersNoted(const Player& player, std::string_view origin, Category category)
{
    const std::string prefix =
        "design event withfriends:" + std::string(origin) + ':' + std::string(wireName(category)) + ':';
    std::vector<int> rounds;
    for (const std::string& line : player.phone.log) {
        if (line.starts_with(prefix))
            rounds.push_back(std::stoi(line.substr(prefix.size())));
    }
    return rounds;
}

struct FriendRounds : testing::Test {
    FriendRounds()
    {
        ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON");
        ben.tap("ACCEPT_FRIEND_CHALLENGE");
        ada.expectScreen(screens::game_friends);
        ben.expectScreen(screens::game_friends);
    }

    World world{{.server = {.premiumForAll = true}}};
    std::pair<Player&, Player&> both = world.twoFriends();
    Player& ada = both.first;
    Player& ben = both.second;
};

TEST_F(FriendRounds, BothSidesAgreeOnTheResultAndNoSeasonHearsOfIt)
{
    playRounds(ada, rightAfter(2s), ben, timeOut, 2);
    playRounds(ada, wrongAfter(5s), ben, rightAfter(1500ms), 4);

    const FriendDuelResultParams hers = resultOf(ada);
    const FriendDuelResultParams his = resultOf(ben);
    EXPECT_EQ(hers.result, DuelResult::lost);
    EXPECT_EQ(his.result, DuelResult::won);
    for (const auto& adas : {hers.player1, FriendDuelResultParams::Player(his.player2)}) {
        EXPECT_EQ(adas.score, 2 * 18);
        EXPECT_THAT(adas.answers, ElementsAre(true, true, false, false, false, false));
        EXPECT_NEAR(adas.averageTime.count(), 4000, 50);
    }
    EXPECT_EQ(hers.player2.score, 5 * 19);
    EXPECT_EQ(hers.player2.averageTime, his.player1.averageTime);
    EXPECT_THAT(recordOf(ada), ElementsAre(0, 0, 1));
    EXPECT_THAT(recordOf(ben), ElementsAre(1, 0, 0));
    EXPECT_EQ(ada.game().store.valueForKey(keys::previous_friend_game_infos).size(), 6U);
    EXPECT_EQ(ada.profile().statistics.nbGames, 0);
    EXPECT_EQ(ada.profile().nbLives, ben.profile().nbLives);
    EXPECT_THAT(answersNoted(ada, "send_request", hers.category), ElementsAre(1, 2, 3, 4, 5, 6));
    EXPECT_THAT(answersNoted(ben, "accept_request_btn", hers.category), ElementsAre(1, 2, 3, 4, 5, 6));
}

/// A random duel gives the channel a quarter of a second more before its round may close.
TEST_F(FriendRounds, AnOwnAnswerCountsAsSentAtOnce)
{
    const DuelId duel = std::any_cast<DuelStartParams>(ada.game().screens.params()).GameID;
    const File capture = Captures::ofDuel(ada.profile().id, duel).round(1);
    playRounds(ben, rightAfter());
    playRounds(ada, wrongAfter(2s)).wait(900ms);
    EXPECT_FALSE(ada.phone.files.read(capture));
    ada.wait(200ms);
    EXPECT_TRUE(ada.phone.files.read(capture));
}

TEST_F(FriendRounds, AFriendWhoLeavesInTheFirstRoundCancelsTheDuel)
{
    playRounds(ada, rightAfter());
    ben.kill();

    ada.expectScreen(screens::home_friends).expectAlert("AV_DESCRIPTION_PLAYER_LEFT_CANCEL");
    EXPECT_THAT(recordOf(ada), IsEmpty());
}

TEST_F(FriendRounds, APauseIsIgnoredUntilTheServerSaysThatTheFriendHasLeft)
{
    playRounds(ada, wrongAfter(), ben, rightAfter());
    ada.receiveInDuel(events::pauseApp);
    playRounds(ada, wrongAfter(), ben, rightAfter());
    playRounds(ada, wrongAfter());
    ben.suspend();

    ada.expectAlert("AV_DESCRIPTION_PLAYER_LEFT_CANCEL").tap("OK");
    const FriendDuelResultParams result = resultOf(ada);
    EXPECT_EQ(result.result, DuelResult::won);
    // The round that the friend left unanswered is one without points for them.
    EXPECT_EQ(result.player1.answers, (std::vector{false, false, false}));
    EXPECT_EQ(result.player2.answers, (std::vector{true, true, false}));
    EXPECT_THAT(recordOf(ada), ElementsAre(1, 0, 0));

    ben.resume().expectAlert("AV_DESCTIPTION_PREVENT_CHEATING").wait(1s).receive(events::playerLeft);
    EXPECT_THAT(recordOf(ben), ElementsAre(0, 0, 1)) << "the loss that the server booked";
    ben.tap("OK").expectScreen(screens::home_friends).expectGone("alert");
}

/// The server takes the one whose channel died to have left, and the game shows what it booked.
TEST_F(FriendRounds, ADeadChannelEndsTheDuelAsTheServerBookedIt)
{
    playRounds(ada, rightAfter(), ben, wrongAfter(), 3);
    ada.connection("private-")->close();

    EXPECT_EQ(resultOf(ada).result, DuelResult::lost);
    EXPECT_THAT(recordOf(ada), ElementsAre(0, 0, 1));
    const auto onServer =
        decode<FriendsStatsReply>(world.server.call("GET", "/friends/statistics/", "", ada.token));
    EXPECT_EQ(onServer.value().byFriend().at(ben.profile().id).l, 1);
}

/// The server keeps no scores of a friend duel. A game whose channel failed with its own answer lost on the
/// way shows no results made of it: the lists show the loss that the server booked, and the friend's results
/// the points it took.
TEST_F(FriendRounds, ACutOffThatLostAnAnswerShowsNoScoresOfItsOwn)
{
    playRounds(ada, rightAfter(300ms), ben, rightAfter(500ms));
    ada.connection("private-")->onText = {};
    playRounds(ada, rightAfter(300ms), ben, rightAfter(500ms));
    ada.wait(200ms).phone.network.cutConnections();

    ada.expectAlert("AV_DESCRIPTION_CONNECTION_ERROR").tap("OK").expectScreen(screens::home_friends);
    EXPECT_THAT(recordOf(ada), ElementsAre(0, 0, 1));
    const FriendDuelResultParams his = resultOf(ben.tap("OK"));
    EXPECT_EQ(his.result, DuelResult::won);
    EXPECT_EQ(his.player1.score, 40);
    EXPECT_EQ(his.player2.score, 20) << "Ada's points as the server took them";
}

TEST_F(FriendRounds, AnUnlistedOpponentIsListedOnceTheDuelIsUnderWay)
{
    const auto listed = ada.game().store.getOrCreate(keys::friends);
    listed->clear();
    playRounds(ada, rightAfter());
    EXPECT_THAT(*listed, IsEmpty());

    playRounds(ben, rightAfter()).wait(1s);
    ASSERT_TRUE(listed->contains(ben.profile().id));
    EXPECT_EQ(listed->at(ben.profile().id).username, ben.name);
}

} // namespace
} // namespace kelvaro::rig
