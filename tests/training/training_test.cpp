/*
 * Plays the training mode from the choice of category, difficulty and length through the rounds to
 * the results. The fixture opens the choice screen, and the tests read the last question request,
 * the ring and the log to see what a choice led to. Other tests break the flow with unusable
 * replies, photos that never come and screens left early. They check that the busy overlay goes
 * away and that nothing runs on behind the next screen.
 */
#include "rig/world/duel_play.h"
#include "rig/world/sight.h"
#include "rig/world/world.h"
#include "ui/kit/gauge.h"
#include "ui/params/gallery_params.h"

#include <gmock/gmock.h>

namespace kelvaro::rig {
namespace {

using testing::EndsWith;

class Training : public testing::Test {
protected:
    Training() { ada.tap("TRAINING").expectScreen(screens::tr_choose); }

    Player& choose(const std::string& icon)
    {
        return ada.tap("images/training/step1/btn_categorie_" + icon + ".png");
    }

    /// From 0, the slider's left end, to 1.
    Player& slideTo(double share)
    {
        // Shrinks the strip by one unit on each side, so that a drag to 0 or 1 still ends on the
        // slider.
        const Rect strip = ada.find("slider").stageBounds().grown(-1);
        return ada.drag(strip.centre(), {strip.left + share * strip.width(), strip.centre().y});
    }

    // Later matches replace earlier ones, so the newest question request wins. The result is empty
    // if there was none.
    std::string lastQuery() const
    {
        std::string found;
        for (const HttpRequest& request : network.requests)
            found = request.url.find("/games/data/") == std::string::npos ? found : request.url;
        return found;
    }

    double ringShare() const
    {
        for (const DisplayObject* object : shownObjects(ada.game().stage)) {
            if (const auto* gauge = dynamic_cast<const Gauge*>(object))
                return gauge->shownShare();
        }
        // No ring on screen. A real share is never negative, so this cannot pass for one.
        return -1;
    }

    World world;
    Player& ada = world.signedIn("Camille", {.device = DeviceOptions{"android"}, .premium = true});
    FakeNetwork& network = ada.phone.network;
};

TEST_F(Training, EveryCategoryAndDifficultyRunsToItsResults)
{
    // Set once for all five runs: each query still asks for one round, so the choice outlasts the
    // return from the results.
    slideTo(0);
    for (const auto& [icon, difficulty, query, event] :
         {std::tuple{"flag", "TRAINING_EASY", "flags?count=1&min=0&max=35", "flags:easy:1"},
          {"picture", "TRAINING_HARD", "photos?count=1&min=65&max=100", "photos:hard:1"},
          {"flag2", "TRAINING_MEDIUM", "inversed_flags?count=1&min=35&max=65", "inversed_flags:medium:1"},
          {"monument", "TRAINING_HARD", "capitals?count=1&min=65&max=100", "capitals:hard:1"},
          {"map", "TRAINING_EASY", "localization?count=1&min=0&max=35", "localization:easy:1"}}) {
        playRounds(choose(icon).tap(difficulty).tap("START"), rightAfter()).expect("100%");
        EXPECT_THAT(lastQuery(), EndsWith(query));
        EXPECT_THAT(ada.phone.log, testing::Contains(std::string("design event training:") + event));
        ada.tap("NEXT").expectScreen(screens::tr_choose);
        // The captures of a game are temporary files and must be gone once its results are left.
        EXPECT_THAT(ada.phone.files.list({Folder::Temporary, ""}), testing::IsEmpty());
    }
}

TEST_F(Training, FifteenMixedRoundsEndOnTheirFiguresAndCaptures)
{
    slideTo(1).tap("START");
    // Nothing but the length was chosen, so this also fixes the defaults: mixed categories at
    // medium difficulty.
    EXPECT_THAT(lastQuery(), EndsWith("random?count=15&min=35&max=65"));
    // The innermost call plays first: ten right answers after 2 s, four wrong after 3 s, then one
    // round that runs out at 10 s. That makes 10 of 15, cut to 66%, and (20 + 12 + 10) / 15 = 2.8
    // s.
    playRounds(playRounds(playRounds(ada, rightAfter(2s), 10), wrongAfter(3s), 4), timeOut);

    ada.expectScreen(screens::tr_stats).expect("66%").expect("2.8s");
    // The four wrong answers and the round that ran out.
    EXPECT_EQ(findShown(ada.game(), "images/training/step3/scroll_screenshot_wrong.png").size(), 5);
    EXPECT_EQ(findShown(ada.game(), "REPORT_ERROR").size(), 15);
    ada.backKey().expectScreen(screens::tr_choose).expect("Rounds: 15");
}

TEST_F(Training, TheRingRunsInEveryRound)
{
    ada.tap("START");
    for (int round = 0; round < 3; ++round) {
        // Five seconds into a ten-second round the ring is half gone. Repeating it shows that the
        // ring starts again each round.
        waitForButtons(ada).wait(5s).expect("5");
        EXPECT_NEAR(ringShare(), 0.5, 0.01);
        playRounds(ada, rightAfter());
    }
}

TEST_F(Training, LeavingByAnyRoadStopsTheGame)
{
    waitForButtons(ada.tap("START")).backKey().expectScreen(screens::tr_choose);
    // The screen stays in existence when something else, such as a challenge, leads away from it.
    waitForButtons(ada.tap("START")).run([](Game& game) { game.screens.gotoScene(screens::co_connection); });
    // Long enough for several rounds to run out. A game still running would play the sound for a
    // bad answer or change the screen.
    ada.wait(2min);
    EXPECT_TRUE(ada.game().screens.isCurrent(screens::co_connection));
    EXPECT_EQ(ada.phone.audio.count("Bad Answer"), 0);
}

TEST_F(Training, AReplyThatCannotBePlayedGivesTheFailureAlert)
{
    // A valid reply with five questions, one fewer than the six that START asks for by default.
    const std::string tooFew =
        world.server.call("GET", "/games/data/flags?count=5&min=0&max=100", "", ada.token);
    for (const HttpReply& reply : {HttpReply{500, ""}, {200, "<html>"}, {200, tooFew}}) {
        network.script("GET", "/games/data/", reply);
        ada.tap("START").wait(1s);
        ASSERT_EQ(ada.phone.native.alerts.size(), 1);
        // The title carries the status even when it is 200 and only the content was unusable.
        EXPECT_THAT(ada.phone.native.alerts.front().title, testing::HasSubstr(std::to_string(reply.status)));
        EXPECT_THAT(ada.phone.log,
                    testing::Contains("error event getTraining:" + std::to_string(reply.status)));
        EXPECT_FALSE(ada.game().waitScreen.isOnScreen());
        // Closes the alert, so that the next pass can start again and finds exactly one.
        ada.phone.native.choose(1);
    }
}

TEST_F(Training, APhotoThatNeverComesTimesOutAndTheNextStartCountsAfresh)
{
    // Returning true leaves the request without an answer, so only a timeout can end it.
    network.intercept = [](const HttpRequest& request, auto&) { return request.url.ends_with(".jpg"); };
    choose("picture");
    slideTo(0).tap("START").expect("0 / 1");
    const Millis started = ada.phone.clock.running();
    // The alert comes after 14 seconds or more, so the player has to wait longer than that for it.
    ada.patience = 16s;
    ada.expectAlert("ERROR_DOWNLOAD_PHOTO");
    EXPECT_GE(ada.phone.clock.running() - started, 14s) << "two attempts, the second cut short";
    ada.tap("OK").wait(1s);
    EXPECT_EQ(network.count("GET", "/photos/"), 2);
    EXPECT_FALSE(ada.game().waitScreen.isOnScreen());

    network.intercept = {};
    // Three failures in a row must still leave a try for the real photo. Attempts carried over
    // from the start that timed out would use them up.
    network.script("GET", "/photos/", {404, ""}, 3);
    ada.tap("START").expectScreen(screens::tr_game);
}

TEST_F(Training, AReplyOrAPhotoForAScreenThatWasLeftIsDropped)
{
    network.latency = 1s;
    // The screen is left while the questions are still on their way; their arrival must not open
    // the game over the home screen.
    ada.tap("START").backKey().wait(10s);
    EXPECT_TRUE(ada.game().screens.isCurrent(screens::home2));
    EXPECT_FALSE(ada.game().waitScreen.isOnScreen());

    // Here the screen stays in existence after it is left.
    ada.tap("TRAINING").expectScreen(screens::tr_choose);
    choose("picture").tap("START").expect("0 / 6");
    // This time the questions are in and the photos are under way, so it is their arrival that
    // must change nothing.
    ada.run([](Game& game) { game.screens.gotoScene(screens::gallery, {}, {.id = 1}); }).wait(10s);
    EXPECT_TRUE(ada.game().screens.isCurrent(screens::gallery));
    EXPECT_FALSE(ada.game().waitScreen.isOnScreen());
}

} // namespace
} // namespace kelvaro::rig
