/*
 * Checks what decides the first screen and what may happen before the player is in: the tutorial,
 * a stored session, the profile from the server, a social login, notifications and errors. Most
 * tests prepare the device's files or the server's answers first, then launch and look at the
 * screen reached. Holding back the profile event or the social answer keeps the game in its
 * loading state, so that state can be examined. The order matters: stored data and settings must
 * be in place before the game is built or started.
 */
#include "app/version_file.h"
#include "app_fixture.h"

namespace kelvaro::rig {
namespace {

using Launching = AppTest;
using Kind = NotificationPlugin::Event::Kind;

// Hands the event over as the phone's plugin would. The lambda borrows kind and data by reference,
// so it must have run by the time this function returns.
void notify(Player& player, Kind kind, const std::string& data)
{
    player.run([&](Game&) { player.phone.notifications.received({kind, data}); });
}

TEST_F(Launching, TheTutorialComesFirstAndOnlyOnceEvenIfTheGameIsKilledInIt)
{
    Player& player = launch(world.newDevice()).expectScreen(screens::tutorial);
    EXPECT_FALSE(player.game().waitScreen.isOnScreen());
    EXPECT_EQ(player.phone.analytics.starts.size(), 1U);
    player.kill().launch().expectScreen(screens::co_connection);
}

TEST_F(Launching, WithoutAUsableSessionThePlayerIsAskedToSignIn)
{
    // The three cases are an empty token beside a profile, a token without a profile, and values
    // of the wrong types. The tutorial is marked as seen in each, so it cannot take the place of
    // the sign-in screen.
    for (const char* stored :
         {R"({"tutorial":true,"usk":"","profil":{"id":1}})", R"({"tutorial":true,"usk":"abc"})",
          R"({"tutorial":true,"usk":[],"profil":"me","friends":3,"options":0})"}) {
        SCOPED_TRACE(stored);
        Player& player = world.newDevice();
        player.phone.files.write({Folder::Documents, "nsuserdefault"}, stored);
        player.launch().expectScreen(screens::co_connection);
        EXPECT_TRUE(player.phone.network.connections.empty());
    }
}

TEST_F(Launching, AReturningPlayerWaitsForTheProfileAndNothingElseLetsThemIn)
{
    Player& player = world.returning("Camille");
    // Drops every incoming text that names USER_INFO, so the channel works but the profile never
    // arrives.
    player.phone.network.filterIncoming = [](std::string& text) {
        return text.find("USER_INFO") == std::string::npos;
    };
    // Neither time nor another event of the channel may stand in for the profile.
    launch(player).wait(20s).receive(events::userReceivedHelp).wait(1s);
    EXPECT_EQ(player.game().screens.current(), nullptr);
    EXPECT_TRUE(player.game().waitScreen.isOnScreen());

    player.phone.network.filterIncoming = {};
    player.receive(events::userInfo, player.profile()).expectScreen(screens::home2);
    EXPECT_FALSE(player.game().waitScreen.isOnScreen());
    EXPECT_TRUE(player.game().layers.backdrop.children().empty());

    // Only the first profile opens the home screen; a later one must leave the player on the
    // screen they have moved to.
    open(player, screens::ma_account).receive(events::userInfo, player.profile()).wait(1s);
    EXPECT_TRUE(player.game().screens.isCurrent(screens::ma_account));
}

TEST_F(Launching, TheLoadingPictureIsTheHomeScreensOneBesideTheTabletMenu)
{
    struct Case {
        const char* device;
        const char* player;
        Rect area;
    };
    // On the tablet the picture starts 198 from the left and is 640 wide, since 838 less 198 is
    // 640. On the phone it covers 320 by 480 from the corner.
    for (const Case& c :
         {Case{"iphone", "Camille", {0, 0, 320, 480}}, Case{"ipad", "Linnea", {198, 0, 838, 1024}}}) {
        SCOPED_TRACE(c.device);
        Player& player = world.returning(c.player, {.device = DeviceOptions{.device = c.device}});
        player.phone.network.filterIncoming = [](std::string& text) {
            return text.find("USER_INFO") == std::string::npos;
        };
        // Under the busy overlay, which hides it from a player's sight.
        const auto& backdrop = launch(player).wait(2s).game().layers.backdrop.children();
        // An assertion that stops the test, because front() on an empty list is undefined.
        ASSERT_EQ(backdrop.size(), 1U);
        const auto* picture = dynamic_cast<const Image*>(backdrop.front());
        ASSERT_TRUE(picture && picture->file().name == "images/choose_mode/bg_home3modes.png");
        const Rect shown = picture->stageBounds();
        EXPECT_NEAR(shown.left, c.area.left, 0.01);
        EXPECT_NEAR(shown.top, c.area.top, 0.01);
        EXPECT_NEAR(shown.right, c.area.right, 0.01);
        EXPECT_NEAR(shown.bottom, c.area.bottom, 0.01);
    }
}

TEST_F(Launching, ALinkedPlayerGetsHomeOnceTheSocialLoginHasEndedHoweverItEnds)
{
    Player& player = world.returning("Camille", {.social = true});
    SocialPlugin::Done answer;
    // Keeps the callback and claims the request, so the test decides when and how the login ends.
    player.phone.social.intercept = [&](const auto&, const SocialPlugin::Done& done) {
        answer = done;
        return true;
    };
    launch(player).wait(5s);
    EXPECT_EQ(player.game().screens.current(), nullptr);
    // A cancelled login is enough: the launch waits for the login to end, not for it to succeed.
    player.run([&](Game&) { answer({SocialPlugin::Answer::Outcome::Cancelled}); })
        .expectScreen(screens::home2);
}

TEST_F(Launching, ATokenThatTheServerRefusesLeadsToSigningInAgain)
{
    Player& player = world.returning("Camille");
    // A second store over the same files changes the token before the game reads it. Without
    // synchronize the change would not be in the file.
    NSUserDefault store(player.phone.files);
    store.setObjectForKey(keys::usk, std::string("stale"));
    store.synchronize();

    launch(player).expectAlert("ERROR_ALREADY_CONNECTED").tap("OK").tap("ALREADY_SIGNED");
    player.type("USERNAME", "Camille")
        .type("PASSWORD", World::password)
        .tap("LOGIN")
        .expectScreen(screens::home2);
    EXPECT_FALSE(player.sees("images/choose_mode/bg_home3modes_568h.png"));
}

TEST_F(Launching, AnUpdateOffersADeclinedRatingPromptAgain)
{
    struct Case {
        std::optional<std::string> lastRun;
        std::string counter, versionAfter, counterAfter;
    };
    const File version{Folder::Documents, "gameV"};
    const File counter{Folder::Documents, "next_vote"};
    // Only a counter of -1 is put back to 0, and only if a version file was there and its text
    // sorts before "2.0.0". "10.0.0" does, as 1 comes before 2, whereas "2.1" sorts after it and
    // keeps both files as they were. A counter of 5 is left alone while the version is updated.
    for (const Case& row : std::vector<Case>{{std::nullopt, "-1", "2.0.0", "-1"},
                                             {"1.9.9", "-1", "2.0.0", "0"},
                                             {"10.0.0", "-1", "2.0.0", "0"},
                                             {"1.9.9", "5", "2.0.0", "5"},
                                             {"2.0.0", "-1", "2.0.0", "-1"},
                                             {"2.1", "-1", "2.1", "-1"}}) {
        SCOPED_TRACE(row.lastRun.value_or("no file"));
        Files& files = world.newDevice().phone.files;
        if (row.lastRun)
            files.write(version, *row.lastRun);
        files.write(counter, row.counter);
        updateVersionFile(files);
        EXPECT_EQ(files.read(version), row.versionAfter);
        EXPECT_EQ(files.read(counter), row.counterAfter);
    }
}

TEST_F(Launching, AChallengeThatLaunchedTheGameIsAcceptedOnceTheChannelIsJoined)
{
    Player& player = world.returning("Camille");
    // The delay leaves a gap between the launch and joining the channel, in which the notification
    // arrives and has to wait.
    player.phone.network.latency = 200ms;
    notify(launch(player), Kind::Remote, R"({"user":{"id":7},"nbGames":4})");
    EXPECT_TRUE(queue.calls.empty());

    // Cutting the line makes the game join again. The challenge must have been used up by the
    // first joining, or it would be accepted twice.
    player.expectScreen(screens::home2).phone.network.cutConnections();
    player.wait(5s);
    EXPECT_EQ(queue.calls, Calls{"accept 7"});
    EXPECT_EQ(player.game().store.valueForKey(keys::opponent_confrontation), 4);
}

TEST_F(Launching, OnlyASignedInPlayersRemoteChallengeOrPushTokenHasAnyEffect)
{
    Player& player = atHome();
    const std::string challenge = R"({"user":{"id":7}})";
    // Nothing at all, broken JSON, no user, and a user that is not an object: each must be dropped
    // without reaching the queue.
    for (const char* data : {"", "{", "{}", R"({"user":3})"})
        notify(player, Kind::Remote, data);
    notify(player, Kind::Local, challenge);
    EXPECT_TRUE(queue.calls.empty());

    notify(player, Kind::Remote, challenge);
    notify(player, Kind::Registration, "push-token");
    EXPECT_EQ(queue.calls, Calls{"accept 7"});
    EXPECT_EQ(player.phone.network.count("POST", "/devices"), 1U);

    // Without the token the same two events that just worked have no effect, so both counts stay
    // at 1.
    player.game().store.removeObjectForKey(keys::usk);
    notify(player, Kind::Remote, challenge);
    notify(player, Kind::Registration, "push-token");
    EXPECT_EQ(queue.calls.size(), 1U);
    EXPECT_EQ(player.phone.network.count("POST", "/devices"), 1U);
}

TEST_F(Launching, AnUnhandledErrorReachesTheHostAndShowsOnlyUnderDebug)
{
    for (const bool debug : {false, true}) {
        Calls heard;
        Player& player = world.newDevice();
        // Set before build so that the game is made with it. The host hears of the error either
        // way; only the display depends on this setting.
        player.settings.debug = debug;
        player.phone.loop.onError = [&](const std::string& what) { heard.push_back(what); };
        player.build();
        player.run([](Game&) { throw std::runtime_error("out of compasses"); }).wait(1s);
        EXPECT_EQ(heard, Calls{"out of compasses"});
        EXPECT_EQ(player.sees("out of compasses"), debug);
    }
}

} // namespace
} // namespace kelvaro::rig
