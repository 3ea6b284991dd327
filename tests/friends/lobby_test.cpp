/*
 * Takes two friends through the lobby, from the challenge over the countdown and the wheel to the
 * game screen, and through the ways in which it can be cut short. The fixture opens the lobby
 * directly with its parameters, apart from sending the challenge, so a test can have one friend
 * wait alone, let both meet, or hand over a finished duel. Stored results decide how long the
 * countdown is and have to be set before the friends meet. Most failures end in expectExit, which
 * checks that the lobby has stopped and withdrawn its challenge.
 */
#include "features/friends/premium_wait.h"
#include "rig/world/duel_play.h"
#include "rig/world/duel_setup.h"
#include "rig/world/world.h"
#include "rules/events.h"
#include "ui/modal/lost_connection_alert_view.h"
#include "ui/params/lobby_params.h"
#include "ui/screen/screen.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace kelvaro::rig {
namespace {

// Each duel played adds five seconds up to fifteen: two give 10, three give 15, and 400 still give
// 15. A count below zero is treated like none. Premium on one side alone changes nothing.
TEST(PremiumWait, GrowsWithTheDuelsPlayedUnlessBothHavePremium)
{
    using friends::waitBeforeDuel;
    for (const auto& [duels, wait] : {std::pair(-1, 0s), {0, 0s}, {1, 5s}, {2, 10s}, {3, 15s}, {400, 15s}}) {
        EXPECT_EQ(waitBeforeDuel(duels, {}), wait);
        EXPECT_EQ(waitBeforeDuel(duels, {.mine = true}), wait);
        EXPECT_EQ(waitBeforeDuel(duels, {.other = true}), wait);
        EXPECT_EQ(waitBeforeDuel(duels, {.mine = true, .other = true}), 0s);
    }
}

class Lobby : public testing::Test {
protected:
    // Without a duel the lobby waits for one to be created. The challenge id 77 is the one that
    // the withdrawals counted below carry in their path.
    static void open(Player& player, const Player& other, std::optional<GameCreated> duel = {})
    {
        const UserProfile& profile = other.profile();
        const LobbyParams params{
            {profile.id, profile.username, profile.avatar}, ChallengeId(77), std::move(duel)};
        player.run([&](Game& game) {
            game.screens.gotoScene(screens::waiting_opponent, game.screens.forward(), params);
        });
    }

    static void challenge(Player& player, const Player& other)
    {
        player.run([&](Game& game) { game.server.challengeFriend(game.lifetime, other.profile().id); });
    }

    /// Both wait in their lobbies, and the server creates their duel.
    void meet()
    {
        // Both lobbies are open before the first challenge goes out, so neither can miss the event
        // that creates the duel.
        open(ada, ben);
        open(ben, ada);
        challenge(ada, ben);
        challenge(ben, ada);
    }

    // Replaces the stored results in both games, with every win on Ada's side. The count also sets
    // the wait: one duel means five seconds.
    void havePlayed(int duels)
    {
        for (const auto& [player, other] : {std::pair(&ada, &ben), std::pair(&ben, &ada)}) {
            player->game().store.setObjectForKey(
                keys::friends_stats,
                {{other->profile().id, {.w = player == &ada ? duels : 0, .nbGames = duels}}});
        }
    }

    std::size_t heard(std::string_view sound) const { return ada.phone.audio.count(sound); }
    std::size_t noted(std::string_view event) const
    {
        // The lobby's events are spelled with a capital F, and the comparison is exact.
        return std::ranges::count(ada.phone.log, "design event withFriends:" + std::string(event));
    }

    /// Nothing goes on behind the alert, and its button withdraws the challenge.
    void expectExit(std::string_view alert)
    {
        // The sounds are counted a second after the alert and again 25 seconds later. That is
        // longer than the longest wait of 15 seconds, so a countdown still running would have
        // reached the wheel and been heard.
        const std::size_t sounds = ada.expectAlert(alert).wait(1s).phone.audio.played.size();
        ada.wait(25s).expectScreen(screens::waiting_opponent);
        EXPECT_EQ(ada.phone.audio.played.size(), sounds);
        EXPECT_FALSE(ada.game().PHGameManager.isUpOrComing());
        ada.tap("OK").expectScreen(screens::home_friends).expectGone(alert);
        // Counts all withdrawals since the player's requests were last cleared, so a second call
        // in the same test would find more than one.
        EXPECT_EQ(ada.phone.network.count("DELETE", "/matchmaking/requests/77"), 1U);
    }

    World world;
    std::pair<Player&, Player&> both = world.twoFriends();
    Player& ada = both.first;
    Player& ben = both.second;
};

TEST_F(Lobby, TheHourglassRunsUntilTheFriendComesAndAFirstDuelHasNoWait)
{
    open(ada, ben);
    challenge(ada, ben);
    // Longer than any countdown, to show that the lobby of a friend waiting alone does not move on
    // by itself.
    ada.wait(20s).expect("WAITING_LABEL").expect("marco_88");

    open(ben, ada);
    challenge(ben, ada);
    // Once the duel exists, the back key must not leave the lobby: both still reach the game.
    ada.wait(1200ms).backKey();
    EXPECT_FALSE(ada.sees("WAITING_LABEL"));
    EXPECT_GT(heard("Wheel"), 0U);
    ada.expectScreen(screens::game_friends);
    ben.expectScreen(screens::game_friends);
    EXPECT_EQ(noted("wait_0"), 1U);
}

TEST_F(Lobby, FriendsWhoHavePlayedCountDownBeforeTheWheel)
{
    havePlayed(1);
    ada.profile().premium = true;
    // Ben's game gets the premium mark through the created duel, while Ada's has it from her
    // profile. As it is on one side only, the five seconds remain.
    editCreatedDuels(ben, [](GameCreated& duel) { duel.player2.premium = true; });
    meet();
    ada.expect("Wins: 1").expect("PREMIUM_WAIT_EXPLANATION_OTHER");
    ben.expect("PREMIUM_WAIT_EXPLANATION_MINE");
    EXPECT_EQ(noted("wait_5:start_wait"), 1U);
    for (const char* second : {"5", "4", "3", "2", "1"})
        ada.expect(second);
    // The last number is shown for a full second, so neither the wheel nor the start of the game
    // may be noticed yet.
    EXPECT_EQ(heard("Wheel"), 0U);
    EXPECT_EQ(noted("wait_5:start_game"), 0U);
    ada.wait(1s);
    EXPECT_GT(heard("Wheel"), 0U);
    ada.expectScreen(screens::game_friends);
    EXPECT_EQ(noted("wait_5:start_game"), 1U);
    EXPECT_EQ(noted("wait_0"), 0U);
}

TEST_F(Lobby, AnAnswerGivenWhileTheOtherStillWaitsCounts)
{
    havePlayed(2);
    // Without results Ben has no wait, while Ada's two duels give her ten seconds. He can thus
    // answer the first round while she is still in the lobby.
    ben.game().store.removeObjectForKey(keys::friends_stats);
    meet();
    playRounds(ben, rightAfter(1500ms));
    // If Ada had already left the lobby, the rest would prove nothing about an early answer.
    ASSERT_TRUE(ada.game().screens.isCurrent(screens::waiting_opponent));
    waitForButtons(ada).wait(2s).expect("19");
}

TEST_F(Lobby, OnceTheDuelExistsOtherDuelsAndCancellationsAreNotItsOwn)
{
    forceCategory(ada, Category::capitals);
    meet();
    // This duel has another category than the forced one, so taking it over by mistake would show
    // in the label expected next.
    ada.wait(1s).receive(events::gameCreated, sampleDuel(ada, Category::flags));
    ada.receive(events::gameRequestCancelled).expect("CATEGORY_CAPITALS").expectScreen(screens::game_friends);
    EXPECT_FALSE(ada.game().alerts.isAlert());
}

TEST_F(Lobby, GoingBackWithdrawsTheChallenge)
{
    open(ada, ben);
    ada.expectScreen(screens::waiting_opponent).tap("BACK").expectScreen(screens::home_friends);
    EXPECT_EQ(ada.phone.network.count("DELETE", "/matchmaking/requests/77"), 1U);
}

TEST_F(Lobby, ADeclinedChallengeIsToldApartFromAnExpiredOne)
{
    open(ada, ben);
    ada.receive(events::gameRequestCancelled, {CancelReason::declined});
    expectExit("DECLINED_CHALLENGE");

    // The first exit closed the lobby, so the second reason needs a new one.
    open(ada, ben);
    ada.receive(events::gameRequestCancelled, {CancelReason::timeout}).expectAlert("CANCELLED_CHALLENGE");
}

TEST_F(Lobby, APresenceConnectionLostWhileWaitingFailsTheChallenge)
{
    open(ada, ben);
    ada.wait(2s).connection("presence-")->close();
    expectExit("ERROR_CHALLENGE_FAILED");
}

TEST_F(Lobby, PausingForALostNetworkDoesNotFreezeTheWarningHalfShown)
{
    open(ada, ben);
    ada.wait(2s).phone.network.setOnline(false);
    // As the connection watch does when its probe fails just after the channel has closed.
    ada.wait(50ms).run([](Game& game) {
        game.screens.current()->handleLostConnexion();
        game.lostConnection.show();
    });
    ada.wait(1s);
    // A fade halted by the pause would leave a part with an alpha below 1.
    for (const DisplayObject* part : ada.game().lostConnection.children())
        EXPECT_EQ(part->alpha, 1);
}

TEST_F(Lobby, ADuelChannelThatIsNeverJoinedFailsTheChallengeAfterFifteenSeconds)
{
    // Drops the messages that confirm a subscription and lets the others through. It is set before
    // the friends meet, so the duel's channel is never confirmed.
    ada.phone.network.filterIncoming = [](const std::string& text) {
        return text.find("subscription_succeeded") == std::string::npos;
    };
    meet();
    // The time runs from the sound of the launch. Checks at 14.9 and 15.1 seconds enclose the
    // limit.
    ada.waitUntil("the launch", [&] { return heard("Player Found") > 0; }).wait(14'900ms);
    EXPECT_FALSE(ada.game().alerts.isAlert());
    EXPECT_TRUE(ada.wait(200ms).game().alerts.isAlert());
    expectExit("ERROR_CHALLENGE_FAILED");
}

TEST_F(Lobby, AnExitStopsTheLaunchOfADuelThatCameWithTheScreen)
{
    // The duel is handed over with the screen, so the launch begins without an event from the
    // server.
    open(ada, ben, sampleDuel(ada, Category::flags));
    ada.wait(1s).backKey().receive(events::playerLeft);
    expectExit("AV_DESCRIPTION_PLAYER_LEFT_CANCEL");
    EXPECT_EQ(heard("Player Found"), 0U);
}

TEST_F(Lobby, AnExitLeavesTheAnimationsOfOthersRunning)
{
    meet();
    // Lies in the backdrop, outside the lobby's own screen. Its one-second animation is cut into
    // by the exit and has to reach 100 all the same.
    auto& bystander = ada.wait(3s).game().layers.backdrop.add<Group>();
    bystander.animate({.time = 1s, .x = 100});
    ada.receive(events::playerLeft).wait(2s);
    EXPECT_EQ(bystander.x, 100);
}

/// The parameter is the time since the friends met: the reveal, the wait, the wheel, the category.
class LobbyCutShort : public Lobby, public testing::WithParamInterface<Millis> {
protected:
    LobbyCutShort()
    {
        // Results and categories have to be in place before the friends meet, and the parameter's
        // time starts after that. The forced category is the same in both games.
        havePlayed(1);
        forceCategory(ada, Category::flags);
        forceCategory(ben, Category::flags);
        meet();
        ada.wait(GetParam());
    }
};

TEST_P(LobbyCutShort, ByTheFriendSuspendingTheGame)
{
    ben.suspend();
    expectExit("AV_DESCRIPTION_PLAYER_LEFT_CANCEL");
}

TEST_P(LobbyCutShort, ByTheFriendsGameDying)
{
    ben.kill();
    expectExit("AV_DESCRIPTION_PLAYER_LEFT_CANCEL");
}

TEST_P(LobbyCutShort, ByAFailedCreation)
{
    ada.receiveInDuel(events::gameCreationFailed);
    expectExit("ERROR_CHALLENGE_FAILED");
}

// The times rest on the five-second wait that one duel played gives. If the wait or an animation
// before it changes in length, they may fall into other stages.
INSTANTIATE_TEST_SUITE_P(AtEachStage, LobbyCutShort, testing::Values(900ms, 4s, 8s, 11'700ms));

} // namespace
} // namespace kelvaro::rig
