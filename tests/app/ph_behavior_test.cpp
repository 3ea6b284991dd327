#include "app_fixture.h"
#include "rig/world/duel_play.h"
#include "rig/world/reconnections.h"
#include "ui/pager/captures.h"
#include "ui/session.h"

namespace kelvaro::rig {
namespace {

using Presence = AppTest;
using SigningOut = AppTest;

// Changes a copy of the profile and sends it as an event, so the lock enters the game the way the
// server sets it and starts the countdown.
Player& lockDivision(Player& player, Millis wait, int helps)
{
    UserProfile profile = player.profile();
    profile.unblockedIn = wait;
    profile.nbHelpNeeded = helps;
    return player.receive(events::userInfo, profile).wait(100ms);
}

// Writes the data as it is, without encoding a typed value, so broken JSON can be sent too. The
// presence channel must be open, as its connection is used unchecked.
Player& deliver(Player& player, std::string_view event, const std::string& data)
{
    player.connection("presence-")->deliver(encodeFrame({std::string(event), {}, data}, DataForm::text));
    return player.wait(100ms);
}

TEST_F(Presence, OneCountdownRunsHoweverManyProfilesCome)
{
    Player& player = atHome();
    // The second lock replaces the first. After two seconds 3s has become 1s; a countdown left
    // over from the first profile would have taken off more.
    lockDivision(lockDivision(player, 1h, 3), 3s, 3).wait(2s);
    EXPECT_EQ(player.profile().unblockedIn, 1s);
    EXPECT_FALSE(player.wait(1s).profile().unblockedIn);
    // The value stays empty once it has run out, and does not go on below zero.
    EXPECT_FALSE(player.wait(5s).profile().unblockedIn);
}

TEST_F(Presence, ADivisionThatWasUnlockedStaysUnlocked)
{
    Player& player = atHome();
    // One of two helps has come, so one is still needed and the hour keeps running. The second
    // help unlocks, and no later tick may lock the division again.
    lockDivision(player, 1h, 2).receive(events::userReceivedHelp).wait(2s);
    EXPECT_EQ(player.profile().nbHelpNeeded, 1);
    EXPECT_GT(player.profile().unblockedIn, 59min);
    EXPECT_FALSE(player.receive(events::userReceivedHelp).wait(3s).profile().isDivisionLocked());

    // As a reset of the statistics does.
    UserProfile& profile = lockDivision(player, 1h, 2).profile();
    profile.unblockedIn = 0ms;
    profile.nbHelpNeeded = 0;
    EXPECT_FALSE(player.wait(3s).profile().isDivisionLocked());

    // A countdown is running when the player signs out. Its next tick must not write the profile
    // back into the store.
    lockDivision(player, 1h, 2).run(logout).wait(3s);
    EXPECT_FALSE(player.game().store.getObjectForKey(keys::profil));
}

TEST_F(Presence, PremiumFillsTheLivesOnlyWhenItIsNew)
{
    Player& player = atHome().receive(events::userGotPremium).wait(100ms);
    // Opens a fresh store over the files, which proves that premium was saved and not only set in
    // memory.
    EXPECT_TRUE(NSUserDefault(player.phone.files).valueForKey(keys::profil).premium);
    // Returns the filled 5 lives and sets 2 in their place, so that a second filling would show in
    // the next check.
    EXPECT_EQ(std::exchange(player.profile().nbLives, 2), 5);
    EXPECT_EQ(player.receive(events::userGotPremium).wait(100ms).profile().nbLives, 2);
}

TEST_F(Presence, ChallengesGoToTheQueueAndADuelToWhoeverWaitsForIt)
{
    Player& player = atHome();
    deliver(player, "game_request", R"({"id":"r1","user":{"id":7,"username":"Linnea"},"nbGames":4})");
    EXPECT_EQ(player.game().store.valueForKey(keys::opponent_confrontation), 4);
    deliver(player, "game_request_cancelled", R"({"reason":"timeout"})");
    deliver(player, "game_created", R"({"id":"d1"})");
    // The two waiting screens take a created duel themselves, so only d1, which came while at
    // home, reaches the queue.
    deliver(open(player, screens::search_oponent), "game_created", R"({"id":"d2"})");
    deliver(open(player, screens::waiting_opponent), "game_created", R"({"id":"d3"})");
    EXPECT_EQ(queue.calls, (Calls{"add r1 Linnea", "cancelled timeout", "created d1"}));
}

TEST_F(Presence, AnOpponentWhoLeavesEndsTheDuelIfThereIsOne)
{
    // At home there is no duel to end, so the first event must pass without harm.
    Player& player = atHome().receive(events::playerLeft).wait(100ms);
    open(player, screens::game_friends).receive(events::playerLeft, {.counts = true}).wait(100ms);
    EXPECT_EQ(takeCalls(player), (Calls{"left, counts"}));
}

TEST_F(Presence, AnOutdatedGameSendsThePlayerToTheStore)
{
    Player& player = atHome();
    player.receive(events::invalidClientVersion).tap("POPUP_NEED_UPDATE_BUTTON").wait(1s);
    EXPECT_EQ(player.phone.native.openedUrls, Calls{player.settings.appleStoreUrl});
}

TEST_F(Presence, AlreadyBeingConnectedLeadsToOneReconnectionOnTheNamedChannel)
{
    Player& player = atHome();
    const std::string channel = PresenceChannel{player.token, "42", std::string(APP_VERSION)}.name();
    player.receive(events::clientAlreadyConnected, {channel}).wait(10s);
    // Two in all: the first connection and a single new one.
    EXPECT_EQ(player.phone.network.connections.size(), 2U);
    EXPECT_EQ(player.game().PHManager.channel_name, channel);
    EXPECT_FALSE(player.sees(lostConnection));
}

TEST_F(Presence, PingsGoOnEveryMinuteAfterEachWayOfReconnecting)
{
    Player& player = atHome();
    for (const auto& [way, reconnect] : waysOfReconnecting(world, player)) {
        SCOPED_TRACE(way);
        const std::size_t connections = player.phone.network.connections.size();
        reconnect();
        // The count must have grown first, otherwise the old connection, if still open, would pass
        // for the new one.
        player.waitUntil("the presence channel is back", [&] {
            return player.phone.network.connections.size() > connections &&
                   player.connection("presence-") != nullptr && !player.sees(lostConnection);
        });
        const std::size_t before = pingsSent(player);
        // Three minutes and a second to spare. More than three pings would mean that a timer of
        // the old connection still runs, fewer that the new one has stopped.
        player.wait(181s);
        EXPECT_EQ(pingsSent(player) - before, 3U);
    }
}

TEST_F(Presence, MalformedEventsChangeNothing)
{
    Player& player = atHome();
    const std::string before = encode(player.profile());
    for (const char* event :
         {"USER_INFO", "client_state_changed", "game_request", "client_already_connected", "unheard_of"}) {
        for (const char* data :
             {"", "{", "null", "7", R"("text")", "{}", R"({"id":{},"user":[],"channel":false})"})
            deliver(player, event, data);
    }
    EXPECT_EQ(encode(player.profile()), before);
    EXPECT_TRUE(player.game().store.valueForKey(keys::friends).empty());
    EXPECT_TRUE(queue.calls.empty());
    // A client_already_connected without a usable channel name must not cause a reconnection.
    EXPECT_EQ(player.phone.network.connections.size(), 1U);
}

TEST_F(Presence, SocialFriendsAreAddedAndRemovedButNeverOnAFailedAnswer)
{
    using Outcome = SocialPlugin::Answer::Outcome;
    world.makeAccount("Linnea", {.social = true});
    Player& player = atHome({.social = true});
    const auto friendCount = [&] { return player.game().store.valueForKey(keys::friends).size(); };
    const auto syncWith = [&](const SocialPlugin::Answer& answer) {
        player.phone.social.script("me/friends", answer);
        // Coming back to the foreground makes the game ask for the social friends again, which
        // then meets the scripted answer.
        player.suspend().resume().wait(2s);
    };
    ASSERT_EQ(friendCount(), 1U);

    syncWith({Outcome::Failed});
    // This answer is reported as done but its JSON is cut off. Taking it for an empty list would
    // remove every social friend, so it has to count as a failure.
    syncWith({Outcome::Done, R"({"data":[{"id)"});
    EXPECT_EQ(friendCount(), 1U);
    // The one request is from the launch; the two bad answers sent nothing.
    EXPECT_EQ(player.phone.network.count("PUT", "/friends"), 1U);

    // A well-formed empty list is a real answer, so this time the friend is removed.
    syncWith({Outcome::Done, R"({"data":[]})"});
    EXPECT_EQ(friendCount(), 0U);
    EXPECT_EQ(takeCalls(player).back(), "friends -1 +0");
}

TEST_F(SigningOut, LeavesNothingOfThePlayerOnTheDevice)
{
    Player& player = open(atHome({.social = true}), screens::ma_account);
    Game& game = player.game();
    const std::vector<File> personal{Captures::ofDuel(1, DuelId("d1")).round(1),
                                     {Folder::Documents, player.profile().avatar + ".jpg"},
                                     {Folder::Documents, "facebook_12.jpg"},
                                     {Folder::Temporary, "other3.jpg"}};
    for (const File& file : personal)
        player.phone.files.write(file, "picture");

    player.run(logout).wait(10s);
    for (const File& file : personal)
        EXPECT_FALSE(player.phone.files.exists(file)) << file.name;
    const std::string saved = *player.phone.files.read({Folder::Documents, "nsuserdefault"});
    for (const std::string& trace : Calls{player.token, "Camille", "facebook_token"})
        EXPECT_EQ(saved.find(trace), std::string::npos) << trace;
    // The two tokens are joined so that one comparison covers both: the result is empty only if
    // each of them is.
    EXPECT_EQ(game.server.currentUserToken + game.PHManager.currentUserToken, "");
    EXPECT_EQ(game.social.status(), FBManager::Status::Disconnected);
    EXPECT_EQ(game.screens.find<Screen>(screens::home2), nullptr);
    EXPECT_EQ(player.phone.network.count("DELETE", "/devices/"), 1U);
    EXPECT_EQ(player.connection("presence-"), nullptr);
    // A connection closed on purpose must not be reported as a lost one.
    EXPECT_FALSE(player.sees(lostConnection));
}

TEST_F(SigningOut, WorksWithoutAProfileAndTheNextPlayerStartsAfresh)
{
    world.makeAccount("Linnea");
    // The second logout finds no profile and must still go through.
    Player& player = atHome().run(logout).wait(1s).run(logout);
    open(player, screens::co_connection).tap("ALREADY_SIGNED");
    EXPECT_EQ(player.game().screens.find<Screen>(screens::home2), nullptr);
    player.type("USERNAME", "Linnea")
        .type("PASSWORD", World::password)
        .tap("LOGIN")
        .expectScreen(screens::home2);
    EXPECT_EQ(player.profile().username, "Linnea");

    // Signing out stops the reconnecting of the old session, but the next player's connection has
    // to come back after a cut.
    player.phone.network.cutConnections();
    EXPECT_NE(player.wait(1s).connection("presence-"), nullptr);
}

TEST_F(SigningOut, ByTheServerStopsTheDuelAndClearsTheWayToTheSignInScreen)
{
    Player& player = open(atHome(), screens::game);
    // With this delay the duel's connection is still being made when the sign-out arrives, and the
    // 20 ms wait below ends before it could be up.
    player.phone.network.latency = 100ms;
    player.run([](Game& game) {
        game.waitScreen.appear();
        game.PHGameManager.connect({DuelId("1"), "secret"});
    });
    player.receive(events::clientDisconnected).wait(20ms);
    EXPECT_FALSE(player.game().PHGameManager.isUpOrComing());
    EXPECT_FALSE(player.game().waitScreen.isOnScreen());
    EXPECT_EQ(takeCalls(player).at(0), "abandon");
    EXPECT_EQ(queue.calls, Calls{"signOut"});

    player.expectAlert("ERROR_ALREADY_CONNECTED").tap("OK").expectScreen(screens::co_connection);
    EXPECT_FALSE(hasSessionToken(player.game()));
}

TEST_F(SigningOut, ByTheServerInARealSearchOrDuelSaysNothingElseAndTheNextPlayerCanPlay)
{
    world.makeAccount("Linnea");
    world.makeAccount("Amadou");
    // Signed in through the world and not through launch, so the search and the duel are the real
    // screens.
    Player& player = world.signedIn();
    player.patience = 2min;
    const auto throwOutAndLogIn = [&](const std::string& next) {
        // The long wait gives leftover timers of the search or duel time to act. Any further
        // alert, stored profile or looping sound would then show in the checks that follow.
        player.receive(events::clientDisconnected).wait(90s);
        player.expectAlert("ERROR_ALREADY_CONNECTED").tap("OK").expectScreen(screens::co_connection);
        EXPECT_FALSE(player.game().alerts.isAlert());
        EXPECT_FALSE(player.game().store.getObjectForKey(keys::profil));
        EXPECT_TRUE(player.phone.audio.loops.empty());
        player.tap("ALREADY_SIGNED").type("USERNAME", next).type("PASSWORD", World::password).tap("LOGIN");
        player.expectScreen(screens::home2).tap("START_A_NEW_GAME");
    };

    player.tap("START_A_NEW_GAME").expectScreen(screens::search_oponent).wait(2s);
    // The first player is thrown out while searching, the second after two rounds of a duel, and
    // the third must still get a working duel.
    throwOutAndLogIn("Linnea");
    playRounds(player, rightAfter(), 2);
    throwOutAndLogIn("Amadou");
    playRounds(player, rightAfter(), 2);
    EXPECT_TRUE(player.game().PHGameManager.isConnected());
}

} // namespace
} // namespace kelvaro::rig
