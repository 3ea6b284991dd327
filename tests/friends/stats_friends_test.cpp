/*
 * Checks the friends' statistics screen, first with a record earned in a real duel and read again
 * after both games and the server have restarted, then with a list handed straight to the open
 * screen. Both tests reach the screen through the same helper, which needs the player to be on the
 * friends' home.
 */
#include "rig/world/duel_play.h"
#include "rig/world/world.h"
#include "ui/screen/hooks.h"

#include <gtest/gtest.h>

namespace kelvaro::rig {
namespace {

Player& openStatistics(Player& player)
{
    return player.tap("images/home_friends/icn_stats2.png").expectScreen(screens::stats_friends);
}

TEST(HeadToHead, BothFriendsReadTheSameRecordBeforeAndAfterARestart)
{
    World world({.server = {.durable = true}});
    auto [ada, ben] = world.twoFriends();
    ada.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON");
    ben.tap("ACCEPT_FRIEND_CHALLENGE");
    playDuel(ada, rightAfter(), ben, wrongAfter());
    openStatistics(ada.expect("YOU_WIN").tap("BACK")).expect("marco_88").expect("1/0/0");
    openStatistics(ben.expect("YOU_LOOSE").tap("BACK")).expect("Camille").expect("0/0/1");

    // Both games are closed before the server stops, so what they show afterwards has been read
    // anew from its durable storage.
    ada.quit();
    ben.quit();
    world.server.stop();
    world.server.start();
    openStatistics(ada.launch().tap("FRIENDS_MODE")).expect("1/0/0");
    openStatistics(ben.launch().tap("FRIENDS_MODE"))
        .expect("0/0/1")
        .tap("BACK")
        .expectScreen(screens::home_friends);
}

TEST(HeadToHead, FreshStatisticsReplaceTheListAndLeaveOutFormerFriends)
{
    World world;
    auto [ada, ben] = world.twoFriends();
    openStatistics(ada.tap("FRIENDS_MODE")).expect("Friends (0)");

    // Id 999 belongs to no friend, so its row must be left out and the heading must count one.
    const FriendStatsMap fresh{{ben.profile().id, {.w = 4, .d = 2, .l = 2, .nbGames = 8}},
                               {999, {.w = 9, .nbGames = 9}}};
    ada.run([&](Game& game) { game.screens.currentAs<FriendStatsHooks>()->showList(fresh); });
    ada.expect("Friends (1)").expect("W/D/L").expect("4/2/2");
    EXPECT_FALSE(ada.sees("Friends (0)") || ada.sees("9/0/0"));

    // Of eight duels four were won and two lost, so green ends at the middle and red takes the
    // last quarter. On a bar 200 wide, green would end at 100 and red begin at 150.
    const Rect bar = ada.find("gray").stageBounds();
    EXPECT_DOUBLE_EQ(ada.find("green").stageBounds().right, bar.centre().x);
    EXPECT_DOUBLE_EQ(ada.find("red").stageBounds().left, bar.right - bar.width() / 4);
}

} // namespace
} // namespace kelvaro::rig
