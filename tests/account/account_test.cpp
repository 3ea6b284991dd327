// The account screen, the side menu, question suggestions and the two information pages.
#include "account_fixture.h"
#include "engine/display/native_controls.h"
#include "ui/screen/screen.h"
#include "ui/session.h"

namespace kelvaro::rig {
namespace {

using Account = AccountTest;

// Sound is tapped once and the other two twice, so sound ends off while music and vibration come
// back on. Five taps may give just one sample and one vibration.
TEST_F(Account, SoundSwitchesGiveASampleAndOutliveTheRun)
{
    Player& player = at(screens::ma_account);
    for (const char* knob : {"sw_sound", "sw_music", "sw_vibration", "sw_music", "sw_vibration"})
        player.tap(knob).wait(1s);
    EXPECT_EQ(player.phone.audio.count("local_notif"), 1U);
    EXPECT_EQ(player.phone.native.vibrations, 1);

    // The restart makes the options come from the store and not from memory.
    player.tap("HOME").expectScreen(screens::home2).kill().launch();
    const UserOptions options = player.game().store.valueForKey(keys::options);
    EXPECT_TRUE(!options.sound && options.music && options.vibration);
}

// Runs through a refused change, an accepted one, one that comes too soon and one after the pause.
TEST_F(Account, OnlyAnAcceptedChangeOfStateStartsThePause)
{
    Player& player = at(screens::ma_account);
    // Answers one request only, so the next tap reaches the server. That this tap brings no
    // warning shows that the failed change started no pause.
    player.phone.network.script("PUT", "/users/me/state", {.status = 500});
    EXPECT_TRUE(isOn(player.tap("sw_busy"), "sw_busy"));
    EXPECT_FALSE(isOn(player.tap("sw_busy"), "sw_busy"));
    EXPECT_EQ(onServer().state, PresenceState::busy);

    EXPECT_FALSE(isOn(player.tap("sw_busy").expectAlert("NO_STATUS_SPAM_WARNING").tap("OK"), "sw_busy"));
    // The two checks before this let 1 s pass each, so about 12 s separate this tap from the
    // accepted change.
    EXPECT_TRUE(isOn(player.wait(10s).tap("sw_busy"), "sw_busy"));
    EXPECT_EQ(player.profile().state, PresenceState::available);
}

TEST_F(Account, LinksAndUnlinksAfterACancelledLogin)
{
    Player& player = at(screens::ma_account);
    // With an empty name the fake login ends without a link, and both the switch and the overlay
    // have to recover.
    player.phone.social.name = "";
    EXPECT_FALSE(isOn(player.tap("sw_fb"), "sw_fb"));
    EXPECT_FALSE(isBusy(player));

    player.phone.social.name = "Camille";
    EXPECT_TRUE(isOn(player.tap("sw_fb"), "sw_fb"));
    EXPECT_TRUE(onServer().facebookId);
    EXPECT_FALSE(isOn(player.tap("sw_fb"), "sw_fb"));
    EXPECT_FALSE(onServer().facebookId);
    // Unlinking must also end the social login, not just clear the id on the server.
    EXPECT_EQ(player.phone.social.calls.back().what, "logout");
}

TEST_F(Account, ALinkThatWaitsInVainLowersTheOverlay)
{
    Player& player = at(screens::ma_account);
    player.phone.social.name = "Camille";
    // With the presence connection closed, the link gets no confirmation. The overlay must still
    // be up after 5 s and gone by 35 s, with the switch back off.
    player.run(closePresenceForGood).tap("sw_fb").wait(5s);
    EXPECT_TRUE(isBusy(player));
    EXPECT_FALSE(isBusy(player.wait(30s)));
    EXPECT_FALSE(isOn(player, "sw_fb"));
}

TEST_F(Account, LeavingLowersTheOverlay)
{
    Player& player = at(screens::ma_account, {.device = android});
    // Returning true swallows the social call, so no reply comes and only leaving the screen can
    // lower the overlay.
    player.phone.social.intercept = [](const auto&, const auto&) { return true; };
    EXPECT_TRUE(isBusy(player.tap("sw_fb").wait(1s)));
    EXPECT_FALSE(isBusy(player.backKey().expectScreen(screens::home2)));
}

TEST_F(Account, ResetClearsTheSeasonAndTheLockButKeepsTheBestDivision)
{
    Player& player = at(screens::ma_account);
    player.profile().statistics = {.division = 4, .nbGames = 30, .nbPointsForSeason = 9, .bestDivision = 3};
    player.profile().nbHelpNeeded = 2;
    player.profile().unblockedIn = 1h;
    // The failed request has to leave division 4 in place, so the reset may not be applied before
    // the server agrees.
    player.phone.network.script("DELETE", "/statistics", {.status = 500});
    player.tap("RESET_ACCOUNT").tap("YES").expectAlert("ERROR_CONNECTION").tap("OK");
    EXPECT_EQ(player.profile().statistics.division, 4);

    // Scripted, because our server also sends the whole profile, which would hide the game's own reset.
    player.phone.network.script("DELETE", "/statistics", {.status = 204});
    const UserProfile profile = player.tap("RESET_ACCOUNT").tap("YES").wait(2s).profile();
    EXPECT_EQ(profile.statistics.division, 10);
    // One sum covers both counts, which were 30 and 9 before the reset.
    EXPECT_EQ(profile.statistics.nbGames + profile.statistics.nbPointsForSeason, 0);
    EXPECT_EQ(profile.statistics.bestDivision, 3);
    // Accepts either a missing time or zero as unlocked.
    EXPECT_EQ(profile.unblockedIn.value_or(0ms), 0ms);
}

// The limit counts bytes, not characters: "Four" has 4 and offers no SEND, while "éé?" has three
// characters but 2 + 2 + 1 = 5 bytes in UTF-8.
TEST_F(Account, ASuggestionOfFiveBytesReachesTheMailDialog)
{
    Player& player = at(screens::ma_account);
    player.tap("SUBMIT_QUESTION").expectScreen(screens::submit_question).tap("SUBMIT_QUESTION_CATEGORY_2");
    EXPECT_FALSE(player.type("textBox", "Four").wait(1s).sees("SEND"));
    player.type("textBox", "éé?").tap("SEND").wait(1s);
    ASSERT_EQ(player.phone.native.mails.size(), 1U);
    EXPECT_EQ(player.phone.native.mails[0].subject, "Question - Capitals");
    EXPECT_EQ(player.phone.native.mails[0].body, "éé?");
    EXPECT_FALSE(
        player.tap("CANCEL").expectScreen(screens::submit_question).sees("images/countries/check.png"));
}

TEST_F(Account, AboutOpensPagesThatTheServerHas)
{
    Player& player = at(screens::about);
    player.tap("TERM_USE").tap("PRIVACY").tap("IMAGE_CREDITS").tap("BACK").expectScreen(screens::home2);
    ASSERT_EQ(player.phone.native.openedUrls.size(), 3U);
    // The base address is cut off by its length and the rest is requested from the test server,
    // which throws if it has no such page.
    for (const std::string& url : player.phone.native.openedUrls)
        EXPECT_NO_THROW(world.server.call("GET", url.substr(player.settings.BASE_URL.size()), "")) << url;
}

TEST_F(Account, TheBackKeySlidesHelpAsideAndBack)
{
    Player& player = at(screens::he_categories, {.device = android});
    EXPECT_EQ(player.phone.native.webPages, std::vector{player.settings.helpUrl});
    // The reference holds throughout, because the back key moves this screen here and does not
    // leave it.
    const DisplayObject& view = *player.game().screens.current();
    player.backKey().wait(1s);
    EXPECT_GT(view.x, 0);
    player.backKey().wait(1s);
    // Exact equality works because the slide has ended within the second and leaves x on its
    // target.
    EXPECT_EQ(view.x, 0);
}

TEST_F(Account, OnTabletsHelpShowsItsPageBesideTheMenuUntilAnAlertComes)
{
    Player& player = at(screens::he_categories, {.device = tablet});
    // The same control is checked before, during and after the alert, so it must be parked and not
    // rebuilt.
    const auto& view = dynamic_cast<const NativeControl&>(player.find("webview"));
    EXPECT_TRUE(view.isFloating());
    player.run([](Game& game) { game.alerts.showAlert("", "Hold on"); }).expectAlert("Hold on").wait(1s);
    EXPECT_FALSE(view.isFloating());
    // 80000 is the x at which Screen parks controls under popups; anything smaller means that the
    // page has been put back.
    EXPECT_TRUE(player.tap("OK").wait(1s).find("webview").x < 80000);
    EXPECT_TRUE(view.isFloating());
}

using TabletMenu = AccountTest;

// The order of the entries matters. SEASON_MODE comes just before TRAINING, so the refused entry
// shows as staying on home2.
TEST_F(TabletMenu, ReachesEveryEntryButTrainingWithoutPremium)
{
    Player& player = world.signedIn("Camille", {.device = tablet});
    EXPECT_FALSE(player.game().navigation_bar);
    for (const auto& [entry, screen] : std::initializer_list<std::pair<const char*, ScreenName>>{
             {"FRIENDS_MODE", screens::home_friends},
             {"CHANGE_AVATAR", screens::mp_choose_avatar},
             {"SUBMIT_QUESTION", screens::submit_question},
             {"MY_ACCOUNT", screens::ma_account},
             {"EDIT_PROFILE_SMALL", screens::mp_profile},
             {"SEASON_MODE", screens::home2},
             {"TRAINING", screens::home2}})
        player.wait(1s).tap(entry).wait(1s).expectScreen(screen);
    // This entry opens a popup over the current screen, so the popup is checked and not a screen
    // name.
    EXPECT_TRUE(player.tap("Messages (0)").wait(1s).game().popups.Current_MO_Ref);
}

TEST_F(TabletMenu, OnlineSwitchFollowsTheStoredState)
{
    Player& player = at(screens::ma_account, {.device = tablet});
    // The 11 s outlast the pause that an accepted change starts; otherwise the next tap would
    // bring the warning.
    player.tap("sw_busy").expect("STATE_SWITCH_OFF").wait(11s);
    player.phone.network.script("PUT", "/users/me/state", {.status = 500});
    // After the refused request the menu must still show the old state. The next tap succeeds at
    // once and has to turn the account screen's switch as well.
    EXPECT_TRUE(player.tap("online_switch").wait(1s).sees("STATE_SWITCH_OFF"));
    EXPECT_TRUE(isOn(player.tap("online_switch"), "sw_busy"));
    EXPECT_EQ(onServer().state, PresenceState::available);
    EXPECT_EQ(player.profile().state, PresenceState::available);
}

// NO keeps the player on the profile, YES leaves it and takes the native fields away.
TEST_F(TabletMenu, AsksBeforeDroppingProfileEdits)
{
    Player& player = at(screens::mp_profile, {.device = tablet});
    player.type("CITY", "Lyon").tap("SEASON_MODE").tap("NO").wait(1s).expectScreen(screens::mp_profile);
    player.tap("SEASON_MODE").tap("YES").expectScreen(screens::home2).wait(1s);
    EXPECT_FALSE(showsNativeFields(player));
    // Nothing was typed on this visit, so the menu must change screen without asking; the edits
    // dropped earlier no longer count.
    player.tap("EDIT_PROFILE_SMALL").wait(1s).tap("SEASON_MODE").expectScreen(screens::home2);
}

} // namespace
} // namespace kelvaro::rig
