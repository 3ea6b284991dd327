/*
 * Plays longer stories through the real screens: running out of lives, being locked out after a
 * promotion, and getting free by friends, by waiting or by the premium right. Accounts start from
 * prepared profiles, duels are played to the end, and goHome clears whatever popups follow.
 * Several players share one World, so what one does on a device reaches another through the
 * server. The later tests turn to the lives popups alone and compare their countdowns with the
 * profile that the hearts counter updates.
 */
#include "lives/lives_test.h"
#include "rig/world/duel_play.h"
#include "rig/world/sight.h"
#include "rules/events.h"

#include <algorithm>

namespace kelvaro::rig {
namespace {

class Lives : public LivesTest {
protected:
    /// Wins the duel that `nearPromotion` leaves to be won, and comes home locked out.
    static void earnPromotion(Player& player)
    {
        playDuel(player.tap("START_A_NEW_GAME"));
        goHome(player);
    }

    // Which popups follow a duel depends on its result, so every poll tries each button, and
    // tryTap lets a missing one pass. The offer to rate comes after reaching home and is dismissed
    // last.
    static void goHome(Player& player)
    {
        player.waitUntil("home", [&] {
            for (const char* button : {"NEW_DIVISION_POPUP_BUTTON", "NEXT", "OK"})
                player.tryTap(button);
            return player.game().screens.isCurrent(screens::home2);
        });
        player.expectScreen(screens::home2).wait(1s).tryTap("RATE_LATER");
    }

    static void nearPromotion(UserProfile& profile)
    {
        UserStatistics& statistics = profile.statistics;
        // Two games, both won, in the season and overall: one more win brings the promotion.
        statistics.nbGames = statistics.nbWins = statistics.nbGamesForSeason = statistics.nbWinsForSeason = 2;
    }

    static std::size_t ticks(const Player& player)
    {
        return findShown(player.game(), "images/popup/division_blocked/friend_valid.png").size();
    }
};

TEST_F(Lives, APlayerOutOfLivesIsSentOneByAFriendAndKeepsIt)
{
    Player& ada = world.signedIn("Camille", {.edit = withLives(1)});
    // Losing this duel uses up the only life, so the next attempt to play leads to the offer to
    // buy.
    playDuel(ada.tap("START_A_NEW_GAME"), wrongAfter());
    goHome(ada);
    ada.tap("START_A_NEW_GAME").expect("BUY_LIVES");
    // The social account must bear the player's name, because befriend() links the other player to
    // that name.
    ada.phone.social.name = ada.name;
    ada.tap("CONNECTION_FACEBOOK").expect("INVITE_BUTTON").tap("bt_close");
    EXPECT_EQ(std::ranges::count(ada.phone.log, "design event profile:facebook:link:refill"), 1);

    Player& ben = world.returning("marco_88", {.social = true});
    world.befriend(ben.token, ada.name);
    ben.launch().expect("SEND_LIVES").expect("1/1").tap("SEND").expectGone("SEND_LIVES");

    ada.restart().expect("MESSAGE_ACCEPT_SEND").expect("marco_88").tap("MESSAGE_ACCEPT_SEND").wait(1s);
    EXPECT_EQ(ada.profile().nbLives, 1);
    // Starts once more to see that the life was stored and that the same notification is not
    // credited a second time.
    ada.restart().expectScreen(screens::home2).wait(2s);
    EXPECT_EQ(ada.profile().nbLives, 1);
    // Accepting a life sends one back to its giver.
    EXPECT_EQ(livesWaitingFor(ben), 1U);
}

TEST_F(Lives, ThreeFriendsFreeAPromotedPlayer)
{
    Player& ada = world.signedIn("Camille", {.edit = nearPromotion});
    earnPromotion(ada);
    ada.phone.social.name = ada.name;
    ada.tap("START_A_NEW_GAME").tap("LOCKED_DIVISION_BTN").expect("DESCRIPTION_CONNECTION_FACEBOOK2");
    ada.tap("BT_CONNECTION_FACEBOOK").expect("INVITE_BUTTON").expect("ASK_FOR_HELP").tap("bt_close");
    EXPECT_EQ(std::ranges::count(ada.phone.log, "design event profile:facebook:link:unlock_division"), 1);
    // Now that the session exists, the button leads straight to the picker without the text about
    // connecting.
    ada.tap("START_A_NEW_GAME").tap("LOCKED_DIVISION_BTN").expect("INVITE_BUTTON").tap("bt_close");

    std::size_t helps = 0;
    for (const char* name : {"Amadou", "Linnea", "jonas_b"}) {
        ada.tap("START_A_NEW_GAME").expect("LOCKED_DIVISION_TITLE");
        // The increment happens after the comparison, so the popup must show 0, 1 and 2 helps
        // before the three helpers come.
        EXPECT_EQ(ticks(ada), helps++);
        ada.tap("bt_close");

        Player& helper = world.returning(name, {.social = true});
        world.befriend(helper.token, ada.name);
        helper.launch().tap("MESSAGE_ACCEPT_BTN").wait(1s).quit();
    }
    ada.tap("START_A_NEW_GAME").expectScreen(screens::search_oponent);
}

TEST_F(Lives, WaitingFreesAPromotedPlayer)
{
    Player& ada = world.signedIn("Camille", {.edit = nearPromotion});
    earnPromotion(ada);
    // The time is rounded down: an hour that has just begun to run reads 0h 59min.
    ada.tap("START_A_NEW_GAME").expect("or wait 0h 59min").quit();

    // The game is closed during this wait, so the lock must also run down while nobody is playing.
    world.wait(59min);
    // Less than a minute is left, which reads 0h 0min and still locks; the last minute of waiting
    // ends it.
    ada.launch().tap("START_A_NEW_GAME").expect("or wait 0h 0min").tap("bt_close").wait(1min);
    ada.tap("START_A_NEW_GAME").expectScreen(screens::search_oponent);
}

TEST_F(Lives, ThePremiumRightGetsPastALock)
{
    Player& ada = world.signedIn("Camille");
    ada.profile().nbHelpNeeded = 3;
    ada.profile().unblockedIn = 5h;
    ada.tap("START_A_NEW_GAME").expect("LOCKED_DIVISION_TITLE").tap("bt_close").expectGone("bt_close");

    // The remaining helps and hours are left as they are: the right overrides the lock and does
    // not depend on it being cleared.
    ada.profile().premium = true;
    ada.wait(500ms).tap("START_A_NEW_GAME").expectScreen(screens::search_oponent);
}

TEST_F(Lives, TheCountdownStopsAtZeroAndThePopupStays)
{
    Player& ada = world.signedIn("Camille", {.edit = withLives(0)});
    // 62 min 5.6 s shows as 62:05, with the minutes running past 59 instead of turning into hours.
    ada.profile().nextLifeIn = 62min + 5600ms;
    ada.tap("hearts").expect("62:05").expect("62:04").backKey().expectGone("BUY_LIVES").wait(500ms);

    ada.profile().nextLifeIn = 3s;
    // The life is due after 3 s; 3 s later the popup must still be open and must not count below
    // zero.
    ada.tap("hearts").wait(6s).expect("BUY_LIVES").expect("00:00");
    // The life that came has started a new countdown, which the next popup shows.
    ada.tap("BT_REFILL").expect("POPUP_LIFES_TITLE").expect("29:50").tap("bt_close");

    ada.wait(500ms).profile().nbLives = 0;
    // Fills the lives while the popup is open. With nothing left to wait for, the next popup must
    // leave out its time.
    ada.tap("hearts").profile().nbLives = NB_MAX_LIVES;
    ada.tap("BT_REFILL").expect("POPUP_LIFES_TITLE").expectGone("POPUP_LIFES_TEXT_TIME");
}

TEST_F(Lives, BothPopupsShowTheNextLifeInStepWithTheHeartsCounter)
{
    Player& ada = world.signedIn("Camille", {.edit = withLives(0)});
    // Out of 100 samples over a second, which may hold two of the counter's ticks.
    const auto timesApart = [&ada] {
        int apart = 0;
        for (int sample = 0; sample < 100; ++sample) {
            // Whole seconds, rounded down: a stored 19 min 0.7 s is looked for as "19:00". A
            // sample counts as apart when no such text is shown.
            const auto left = std::chrono::floor<std::chrono::seconds>(ada.wait(10ms).profile().nextLifeIn);
            // The counter, under the dim, shows what it has just stored.
            apart += findShown(ada.game(), FORMAT_TIME("%m:%s", left)).empty() ? 1 : 0;
        }
        return apart;
    };

    // At most a frame after each of the counter's ticks.
    ada.wait(450ms).tap("hearts").expect("BUY_LIVES");
    // Four samples of 10 ms leave room for two ticks with the popup up to 20 ms behind at each.
    EXPECT_LE(timesApart(), 4);
    ada.tap("BT_REFILL").expect("POPUP_LIFES_TEXT_TIME");
    EXPECT_LE(timesApart(), 4);
    // A new time from the server puts the counter's ticks out of step with the popup's own.
    UserProfile fresh = ada.profile();
    // The odd 700 ms move the moment at which the seconds change.
    fresh.nextLifeIn = 19min + 700ms;
    ada.tap("bt_close").wait(500ms).receive(events::userInfo, fresh).tap("hearts").expect("BUY_LIVES");
    // Sent again with the popup already open, so a popup that just keeps its own one-second rhythm
    // would drift from the counter.
    ada.receive(events::userInfo, fresh);
    EXPECT_LE(timesApart(), 4);
}

TEST_F(Lives, UnlimitedLivesShowTheTimeLeftInTheUnitsThatSuit)
{
    Player& ada = world.signedIn("Camille", {.social = true, .edit = withLives(unlimitedLives)});
    // Below an hour the text is minutes and seconds, from one hour it is hours and minutes, and 25
    // h turns into days and hours. An expiry in the past shows zero, not a negative time.
    const std::vector<std::pair<Millis, const char*>> cases{
        {-1h, "00:00"}, {1h - 1s, "59:59"}, {1h, "01:00"}, {24h, "24:00"}, {25h, "1d 01h"}};
    for (const auto& [left, text] : cases) {
        // The extra 500 ms cover the time until the popup is drawn; without them exactly 1h would
        // already read 59:59.
        ada.profile().unlimitedLivesExpireAt = ada.game().clock.now() + left + 500ms;
        ada.tap("hearts").expect("POPUP_LIFES_TEXT_TIME_UNLIMITED_LIFES");
        EXPECT_TRUE(ada.sees(text)) << describeShown(ada.game().stage);
        ada.tap("bt_close").wait(500ms);
    }
    ada.tap("hearts").tap("POPUP_LIFES_BT_FACEBOOK_TEXT").expect("INVITE_BUTTON");
}

} // namespace
} // namespace kelvaro::rig
