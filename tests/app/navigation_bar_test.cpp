#include "app_fixture.h"
#include "ui/screen/navigation_bar.h"
#include "ui/session.h"

namespace kelvaro::rig {
namespace {

using Tab = NavigationBar::Tab;

class Navigation : public AppTest {
protected:
    // The body runs after the members below are set up in their order: the player, the game taken
    // from it, then the bar that needs the game.
    Navigation() { game.navigation_bar = bar; }

    Point onBar(double x) const { return {x, game.stage.size().h - 20}; }

    Player& player = atHome();
    Game& game = player.game();
    NavigationBar& bar = game.layers.navigation.add<NavigationBar>(game);
};

TEST_F(Navigation, ATouchOpensTheTabOnWhichItEnds)
{
    // The edge belongs to the tab on its left: x 80 is still the first tab, 80.5 already the
    // second.
    player.tapAt(onBar(80));
    EXPECT_TRUE(player.phone.audio.played.empty()) << "the current tab does not click";
    player.tapAt(onBar(80.5)).expectScreen(screens::home_friends);
    player.drag(onBar(20), onBar(300)).expectScreen(screens::ma_account);
    EXPECT_EQ(bar.activeTab(), Tab::Account);
    // One click for the touch at 80.5 and one for the drag that ends at 300.
    EXPECT_EQ(player.phone.audio.played.size(), 2U);
}

TEST_F(Navigation, TrainingOpensOnlyOnceItIsUnlocked)
{
    player.expect("images/navigation/locked.png").tapAt(onBar(200)).wait(1s);
    EXPECT_TRUE(game.screens.isCurrent(screens::home2));
    EXPECT_EQ(bar.activeTab(), Tab::Home);

    bar.unlockTraining();
    player.expectGone("images/navigation/locked.png").tapAt(onBar(200)).expectScreen(screens::tr_choose);
}

TEST_F(Navigation, ItShowsOnTheMainScreensOnlyEvenAfterAQuickReturn)
{
    open(player, screens::search_oponent).tapAt(onBar(300)).wait(1s);
    EXPECT_FALSE(bar.isShown());
    EXPECT_TRUE(game.screens.isCurrent(screens::search_oponent));

    open(player, screens::home2).wait(1s);
    // Leaves for only 100 ms, so the bar is called back while it may still be hiding. It must end
    // up visible and take touches.
    open(player, screens::search_oponent).wait(100ms);
    open(player, screens::home_friends).wait(1s).tapAt(onBar(20)).expectScreen(screens::home2);
}

TEST_F(Navigation, TheBadgeCountsEachOnlineFriendOnce)
{
    using enum PresenceState;
    // Friend 7 reports twice but counts once, 8 is waiting and counts as online, 9 is offline: two
    // in all.
    for (const FriendStateChange& change :
         {FriendStateChange{7, available}, {7, busy}, {8, waiting}, {9, offline}})
        player.receive(events::clientStateChanged, change);
    EXPECT_EQ(bar.friendsOnline(), 2U);
    player.receive(events::clientStateChanged, {7, offline}).expect("1");
}

TEST_F(Navigation, TheNextPlayerStartsOnTheFirstTabWithTheirOwnFriends)
{
    world.befriend(world.makeAccount("Linnea"), launch(world.returning("Amadou")).name);
    // Friend 77 belongs to the first player only. After the change the count must be 1, for Amadou
    // alone, and not 2.
    player.tapAt(onBar(300)).receive(events::clientStateChanged, {77, PresenceState::busy});
    open(player.run(logout), screens::co_connection).tap("ALREADY_SIGNED");
    EXPECT_EQ(bar.activeTab(), Tab::Home);
    EXPECT_EQ(bar.friendsOnline(), 0U);

    player.type("USERNAME", "Linnea")
        .type("PASSWORD", World::password)
        .tap("LOGIN")
        .expectScreen(screens::home2);
    EXPECT_EQ(bar.friendsOnline(), 1U);
}

} // namespace
} // namespace kelvaro::rig
