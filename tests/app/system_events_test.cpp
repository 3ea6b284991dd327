/*
 * Drives a simulated player through suspend, resume, network loss and the back key, then checks
 * what the game did. Most tests take the player home, act, let time pass and compare the calls
 * recorded so far with an expected list; takeCalls also empties that list, so each check covers
 * only what happened since the one before. Other checks look at the phone's saved files, the
 * sockets it opened or the open alerts and popups. The order of steps therefore matters: a
 * leftover call would fail the next comparison.
 */
#include "app_fixture.h"

#include <algorithm>
#include <set>

namespace kelvaro::rig {
namespace {

using SystemEvents = AppTest;
using BackKey = AppTest;

TEST_F(SystemEvents, SuspendingSavesAndGoesOfflineAndResumingFetchesTheProfile)
{
    Player& player = atHome();
    player.game().store.setObjectForKey(keys::opponent_confrontation, 3);
    // Changed in memory only, so that finding it on disk later proves that suspending wrote the
    // store.
    player.profile().city = "unsaved";
    player.suspend().wait(1min);
    EXPECT_EQ(takeCalls(player), Calls{"saveHearts"});
    EXPECT_EQ(queue.calls, Calls{"suspend"});
    EXPECT_EQ(player.connection("presence-"), nullptr);
    // A second store built from the phone's files shows what was written, not what the running
    // game still holds in memory.
    const NSUserDefault saved(player.phone.files);
    EXPECT_EQ(saved.valueForKey(keys::profil).city, "unsaved");
    EXPECT_FALSE(saved.getObjectForKey(keys::opponent_confrontation));

    player.resume().wait(3s);
    // The marker was saved, so reading the file again would bring it back; only a profile from
    // elsewhere replaces it.
    EXPECT_NE(player.profile().city, "unsaved");
    EXPECT_EQ(takeCalls(player), Calls{}) << "the overlay must not flash";
}

TEST_F(SystemEvents, ResumingAfterMoreThanTenSecondsJoinsAFreshPresenceChannel)
{
    Player& player = atHome();
    player.phone.network.latency = 300ms;
    // The absences lie on both sides of ten seconds: after 9s the channel name must be the same,
    // after 11s a different one.
    for (const auto& [away, rejoins] : {std::pair(1s, true), {9s, true}, {11s, false}, {5min, false}}) {
        SCOPED_TRACE(away.count());
        const std::string before = player.game().PHManager.channel_name;
        player.suspend().wait(away).resume().waitUntil("the presence channel is back", [&] {
            // Looks at the newest connection only, since resuming opens another. A text that
            // doesn't decode becomes an empty frame, which doesn't match the event.
            return std::ranges::any_of(player.phone.network.connections.back()->received,
                                       [](const auto& text) {
                                           return decodeFrame(text).value_or(ChannelFrame{}).event ==
                                                  events::subscriptionSucceeded.name;
                                       });
        });
        // The name was read just before this round's suspend, so each absence is judged alone,
        // whatever the earlier rounds changed.
        EXPECT_EQ(player.game().PHManager.channel_name == before, rejoins);
    }
}

TEST_F(SystemEvents, ResumingGivesUpWhateverNeededTheOtherPlayer)
{
    Player& player = atHome();
    // Both kinds of duel must give exactly these two calls in this order: a pause on leaving and a
    // surrender on coming back.
    for (const ScreenName duel : {screens::game, screens::game_friends})
        EXPECT_EQ(takeCalls(open(player, duel).suspend().resume().wait(1s)), (Calls{"pause", "surrender"}));

    int closedAlerts = 0;
    // Replaces the game's hook with a counter. The two waiting screens below must call it once
    // between them.
    player.game().NATIVE_SHOWALERT = [&] { ++closedAlerts; };
    open(player, screens::search_oponent).suspend().resume().expectScreen(screens::home2);
    open(player, screens::waiting_opponent).suspend().resume().expectScreen(screens::home_friends);
    EXPECT_EQ(closedAlerts, 1);
}

TEST_F(SystemEvents, SuspendingTellsTheOpponentOfADuel)
{
    Player& player = atHome();
    player.run([](Game& game) { game.PHGameManager.connect({DuelId("1"), "secret"}); });
    player.waitUntil("the duel's socket is up", [&] { return player.game().PHGameManager.isConnected(); });
    // Must be picked up before suspending and after the duel has connected, while the newest
    // connection is still the duel's.
    const auto duel = player.phone.network.connections.back();
    player.suspend().wait(1s);
    // Stops the test here when nothing was sent, as back() on an empty list is undefined.
    ASSERT_FALSE(duel->sent.empty());
    const auto last = decodeFrame(duel->sent.back());
    EXPECT_EQ(last->event, "client-pause_app");
    EXPECT_EQ(last->data, R"({"username":"Camille"})");
    EXPECT_FALSE(duel->isOpen());
}

TEST_F(SystemEvents, TheOverlayStaysForOneWholeOutageAndTheScreenIsToldOnce)
{
    Player& player = atHome();
    world.server.stop();
    player.expect(lostConnection).wait(30s);
    EXPECT_TRUE(player.sees(lostConnection));
    EXPECT_EQ(takeCalls(player), (Calls{"show", "lost"}));
    // Thirty seconds without a server may not lead to a flood of attempts: fewer than 15
    // connections in all, the first ones included.
    EXPECT_LT(player.phone.network.connections.size(), 15U);

    world.server.start();
    player.expectGone(lostConnection).wait(3s);
    const Calls calls = takeCalls(player);
    // Compared as multisets because the two calls may come in either order; a repeated or
    // additional call still fails.
    EXPECT_EQ(std::multiset(calls.begin(), calls.end()), (std::multiset<std::string>{"found", "hide"}));
    EXPECT_NE(player.connection("presence-"), nullptr);
}

TEST_F(SystemEvents, AGameLaunchedOfflineGetsHomeWhenTheNetworkComes)
{
    Player& player = world.returning("Camille");
    player.phone.network.setOnline(false);
    launch(player).expect(lostConnection).wait(10s).phone.network.setOnline(true);
    player.expectScreen(screens::home2).expectGone(lostConnection);
}

TEST_F(SystemEvents, TheOverlayAlsoGoesWhenNoConnectionWasEverMade)
{
    Player& player = world.newDevice();
    // The store is written before the launch, so the game finds these values when it first reads
    // its files.
    player.phone.files.write({Folder::Documents, "nsuserdefault"}, R"({"tutorial":true,"usk":"abc"})");
    // The network goes only after the quick suspend and resume. The last check proves that no
    // socket was opened before or after, so the overlay can't depend on one closing.
    player.launch().suspend().resume().phone.network.setOnline(false);
    player.expect(lostConnection).phone.network.setOnline(true);
    player.expectGone(lostConnection);
    EXPECT_TRUE(player.phone.network.connections.empty());
}

TEST_F(BackKey, OnTheHomeScreenItAsksBeforeQuitting)
{
    Player& player = atHome({.device = android});
    // The first press opens the question and the second closes it without quitting. The press
    // after that has to open it again before YES can be tapped.
    player.backKey().expectAlert("WANNA_QUIT").wait(1s).backKey().expectGone("WANNA_QUIT").wait(1s);
    EXPECT_FALSE(player.phone.native.hasQuit);
    player.backKey().tap("YES").wait(1s);
    EXPECT_TRUE(player.phone.native.hasQuit);
}

TEST_F(BackKey, GoesToAnAlertThenAPopupThenTheScreen)
{
    struct Card : Modal {
        // Registers itself as the current popup, which is how the back key finds it; show() is
        // empty because nothing needs drawing.
        Card(Stage& stage, Game& game) : Modal(stage) { game.popups.Current_MO_Ref = *this; }
        void show() override {}
        void handleBackKey() override { removeSelf(); }
    };
    Player& player = open(atHome({.device = android}), screens::ma_account);
    Game& game = player.game();
    // The reference turns false once the card has removed itself, which tells whether the key
    // reached it.
    const Ref<Card> card = game.popups.open<Card>();
    game.alerts.showAlert("", "Notice");

    player.wait(1s).backKey().wait(1s);
    EXPECT_FALSE(game.alerts.isAlert());
    EXPECT_TRUE(card);
    // Only "back" is counted, so other calls recorded since the start don't matter. The screen may
    // not hear this press, as the card takes it.
    EXPECT_EQ(std::ranges::count(takeCalls(player.backKey()), "back"), 0);
    EXPECT_FALSE(card);
    EXPECT_EQ(takeCalls(player.backKey()), Calls{"back"});
}

TEST_F(BackKey, IsIgnoredInARandomDuelInASlideAndWithoutAConnection)
{
    Player& player = atHome({.device = android});
    EXPECT_EQ(takeCalls(open(player, screens::game).backKey()), Calls{});

    // The key is pressed with no wait after this, so the press falls within the slide.
    player.run([](Game& game) { game.screens.gotoScene(screens::ma_account, slideLeft(slideTime)); });
    EXPECT_EQ(takeCalls(player.backKey()), Calls{});

    player.phone.network.setOnline(false);
    // Throws away the calls that losing the connection causes, so that the last check sees the key
    // press alone.
    takeCalls(player.wait(5s));
    EXPECT_EQ(takeCalls(player.backKey()), Calls{});
}

} // namespace
} // namespace kelvaro::rig
