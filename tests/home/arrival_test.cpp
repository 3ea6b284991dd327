/*
 * Checks what greets a player who arrives on the home screen: the rating prompt, the news of a
 * left duel, a promotion, or a popup that depends on the inbox. The tests choose the scene the
 * player comes from, since that decides what is shown, and then look at alerts, popups and the
 * overlay. The rating prompt keeps its state in a small file on the device, which lasts across
 * restarts. For the inbox, a fixture holds one request open so that a test can decide when and how
 * it is answered.
 */
#include "features/home/inbox_check.h"
#include "features/home/rating_prompt.h"
#include "features/lives/inbox.h"
#include "features/lives/request_pickers.h"
#include "rig/world/world.h"
#include "rules/events.h"
#include "ui/params/duel_result_params.h"
#include "ui/params/home_params.h"

#include <gtest/gtest.h>

namespace kelvaro::rig {
namespace {

// Holds the rating counter as text. The tests tell a missing file apart from one with any content.
const File nextVote{Folder::Documents, "next_vote"};
const std::string notifications = "/users/me/notifications";

// The stop at the end of a duel is what makes the arrival count as coming from one. The half
// second leaves time for an alert to appear.
Player& comeBackFromADuel(Player& player, const HomeParams& params = {})
{
    player.run([](Game& game) { game.screens.gotoScene(screens::stats_end_game); });
    return player.run([&](Game& game) { game.screens.gotoScene(screens::home2, {}, params); }).wait(500ms);
}

TEST(Rating, TheCounterDecidesWhenThePromptIsDue)
{
    using enum home::Occasion;
    using Content = std::optional<std::string>;
    const struct {
        Content before;
        int wins;
        home::Occasion occasion;
        bool isDue;
        Content after;
    } cases[] = {
        {{}, 0, afterSeason, false, {}},     {{}, 1, afterDuel, true, {}},
        {"-1", 9, afterSeason, false, "-1"}, {"0", 0, afterDuel, true, "0"},
        {"3", 9, afterDuel, false, "2"},     {"3", 9, afterSeason, true, "3"},
        {"-2", 9, afterDuel, false, "-2"},   {"x", 9, afterSeason, false, "x"},
    };
    // In the rows above, "3" after a duel is counted down to "2" and is not yet due, while after a
    // season it is due at once and stays "3". Negative or unreadable contents are not due and are
    // left as they are, and a missing file is not created.
    World world;
    Files& files = world.newDevice().phone.files;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.before.value_or("no file"));
        // The rows share one device, so the file of the row before must go first; otherwise a row
        // without a file would read the old counter.
        files.remove(nextVote);
        if (test.before)
            files.write(nextVote, *test.before);
        EXPECT_EQ(home::isRatingDue(files, test.wins, test.occasion), test.isDue);
        EXPECT_EQ(files.read(nextVote), test.after);
    }
}

TEST(Rating, LaterBringsThePromptBackAfterASeasonAndYesEndsIt)
{
    World world;
    Player& player =
        world.signedIn("Camille", {.edit = [](UserProfile& profile) { profile.statistics.nbWins = 1; }});
    comeBackFromADuel(player).expectAlert("RATE_TITLE");
    EXPECT_FALSE(player.sees("RATE_NO"));
    player.tap("RATE_LATER").wait(1s);
    // Putting it off starts the counter at 5, which the restart below must not lose.
    EXPECT_EQ(player.phone.files.read(nextVote), "5");

    player.restart().expectScreen(screens::home2).profile().statistics.nbWins = 2;
    // The counter has not run down, but a new season makes the prompt due regardless. Only this
    // second prompt offers a refusal, and agreeing writes -1, which ends the asking.
    comeBackFromADuel(player, {.newSeason = true}).expect("RATE_NO").tap("RATE_YES").wait(1s);
    EXPECT_EQ(player.phone.native.ratingPrompts, 1);
    EXPECT_EQ(player.phone.files.read(nextVote), "-1");
}

TEST(Rating, TheNewsOfALeftDuelTakesItsPlace)
{
    World world;
    Player& player = world.signedIn();
    player.profile().statistics.nbWins = 2;
    player.profile().games = {{DuelId(7), {leftDuelScore}}};
    // Only one alert may come: once this one is closed, no rating prompt follows it.
    comeBackFromADuel(player).expectAlert("AV_TITLE_GAME_LEFT").tap("OK").wait(1s);
    EXPECT_FALSE(player.game().alerts.isAlert());
}

TEST(Arrival, APromotionGreetsOnlyAPlayerWhoHasJustSignedIn)
{
    World world;
    Player& player = world.signedIn();
    player.profile().promotion = Promotion{"A gift for you", "gift"};
    // The promotion is already in the profile here, but coming from a duel does not show it.
    // Arriving from the account screen does.
    EXPECT_FALSE(comeBackFromADuel(player).game().alerts.isAlert());

    player.run([](Game& game) { game.screens.gotoScene(screens::co_create_account); });
    player.run([](Game& game) { game.screens.gotoScene(screens::home2); });
    player.expectAlert("A gift for you").tap("THANKS");
}

/// A linked player whose look at the inbox is left unanswered until the test answers it.
class InboxCheck : public testing::Test {
protected:
    InboxCheck()
    {
        // Set before the launch, so that the first request for notifications is counted; that one
        // passes. The second is the check and stays open, with its reply kept in `answer`. Later
        // ones pass again but still count, so `asked` shows whether the game has tried once more.
        player.phone.network.intercept = [this](const HttpRequest& request, const Backend::Respond& respond) {
            const bool isTheCheck = request.url.find(notifications) != std::string::npos && ++asked == 2;
            if (isTheCheck)
                answer = respond;
            return isTheCheck;
        };
        player.launch().expectScreen(screens::home2).wait(1s);
    }

    void refuse(const std::string& code)
    {
        // Must follow a held request, since `answer` is empty until then.
        answer({401, R"({"code":")" + code + R"("})"});
        player.wait(1s);
    }
    bool isBusy() const { return player.game().waitScreen.isOnScreen(); }

    World world;
    Player& player = world.returning("Camille", {.social = true});
    int asked = 0;
    Backend::Respond answer;
};

TEST_F(InboxCheck, AFriendInNeedComesBeforeALifeToSend)
{
    // The friend in the store is blocked, so with an empty inbox the popup about messages must
    // come, and the offer to send a life must not.
    player.game().store.setObjectForKey(keys::friends,
                                        FriendMap{{7, {.id = 7, .facebookId = "7", .isBlocked = true}}});
    answer({200, R"({"data":[]})"});
    EXPECT_TRUE(player.wait(1s).game().popups.find<lives::MOAcceptMessages>());
    EXPECT_FALSE(player.game().popups.find<lives::MOSendLives>());
}

TEST_F(InboxCheck, WithAnEmptyInboxItOffersToSendALifeOnlyToSomebodyTheSocialNetworkLists)
{
    world.makeAccount("Amadou", {.social = true});
    player.game().store.setObjectForKey(
        keys::friends, FriendMap{{7, {.id = 7, .facebookId = world.server.profileOf("Amadou").facebookId}}});
    const auto arrive = [this] {
        // Setting the count back to 1 makes the next request the second again, so each arrival is
        // held and answered just like the one at launch.
        asked = 1;
        player.run([](Game& game) { home::checkLivesAndMessages(game); });
        answer({200, R"({"data":[]})"});
        return player.wait(1s).game().popups.find<lives::MOSendLives>() != nullptr;
    };
    EXPECT_TRUE(arrive());
    player.tap("bt_close").wait(1s);

    player.game().social.logout();
    EXPECT_FALSE(arrive()) << "no social session";

    player.run([](Game& game) { game.social.login(game.lifetime, [](const auto&) {}); }).wait(1s);
    // The session is back, but the scripted list is empty, so the friend in the store is no longer
    // among those the network names.
    player.phone.social.script("me/friends", {SocialPlugin::Answer::Outcome::Done, R"({"data":[]})"});
    EXPECT_FALSE(arrive()) << "the social network lists nobody";
}

TEST_F(InboxCheck, WaitsForThePresenceChannelOnceWhenThatIsWhatItLacks)
{
    // The delay keeps the retry from finishing within the second that `refuse` waits, so the
    // overlay can still be seen.
    player.phone.network.latency = 500ms;
    refuse("client_not_connected");
    EXPECT_TRUE(isBusy());
    EXPECT_EQ(asked, 2);

    player.wait(10s);
    EXPECT_FALSE(isBusy());
    // One more request has been made after the refusal, and it was let through to the server,
    // which ends the wait.
    EXPECT_EQ(asked, 3);

    // Even with its connections cut and a new arrival at home, the game must not ask again: the
    // count stays at 3.
    player.phone.network.cutConnections();
    comeBackFromADuel(player.wait(10s));
    EXPECT_EQ(asked, 3);
}

TEST_F(InboxCheck, AnyOtherRefusalLowersTheOverlay)
{
    EXPECT_TRUE(isBusy());
    refuse("forbidden");
    EXPECT_FALSE(isBusy());
    // Still 2: a refusal for another reason is not tried again.
    EXPECT_EQ(asked, 2);
}

} // namespace
} // namespace kelvaro::rig
