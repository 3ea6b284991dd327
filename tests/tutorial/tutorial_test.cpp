/*
 * Plays the tutorial as a user would, on simulated devices, and checks what the screen then shows.
 * A World supplies a Player, and the shared helpers carry it through the duel and the pages behind
 * it, so each test can start at the stage it is about. The helpers wait as well as tap, because
 * the carousel and the duel need time to come to rest. Checks that need more than a label look up
 * a live view by its type and read its bounds or scale.
 */
#include "features/duel/board/question_card.h"
#include "features/duel/progress_bar2.h"
#include "features/tutorial/carousel.h"
#include "rig/world/sight.h"
#include "rig/world/world.h"

#include <gmock/gmock.h>

#include <cmath>

namespace kelvaro::rig {
namespace {

// Takes the first shown object that casts to View, so it suits views of which one is on stage.
// Nothing is returned after fail, so the function relies on that call not coming back.
template <class View>
View& viewOf(const Player& player)
{
    for (DisplayObject* object : shownObjects(player.game().stage)) {
        if (auto* view = dynamic_cast<View*>(object))
            return *view;
    }
    player.fail("no such view");
}

/// The page that the carousel has come to rest on.
int settledPage(Player& player)
{
    // The offset falls below zero as pages advance, hence the minus sign: at a width of 320, an
    // offset of -640 gives page 2. Rounding absorbs what little the animation may leave over.
    const auto& carousel = viewOf<tutorial::Carousel>(player.wait(700ms));
    return static_cast<int>(std::lround(-carousel.offset() / carousel.width));
}

std::vector<std::string> designEvents(const Player& player)
{
    std::vector<std::string> events;
    for (const std::string& line : player.phone.log) {
        // Keeps what follows the prefix: "design event tutorial:start" becomes "tutorial:start".
        // Other lines of the phone's log are dropped.
        if (line.starts_with("design event "))
            events.push_back(line.substr(std::string_view("design event ").size()));
    }
    return events;
}

Player& winTheDuel(Player& player)
{
    // Must be called while the tutorial is at its first step. It returns with the end screen up,
    // which the page helpers and the carousel tests build on.
    player.expectScreen(screens::tutorial).tap("TUTO_STEP_1_BUTTON").expect("TUTO_STEP_2");
    return player.tap("Canada").expect("YOU_WIN").wait(300ms);
}

Player& readToTheEnd(Player& player)
{
    // The pause lets the first page turn finish before the second tap. NEXT disappearing is the
    // sign that the last page has been reached.
    return player.tap("NEXT").wait(600ms).tap("NEXT").expectGone("NEXT");
}

TEST(Tutorial, TheVeryFirstLaunchLeadsThroughItToAnAccount)
{
    World world;
    Player& player = winTheDuel(world.newDevice().launch());
    EXPECT_TRUE(player.sees("10"));
    player.expect("13").expectGone("Canada");
    readToTheEnd(player).tap("TUTO_STEP_3_BUTTON").expectScreen(screens::co_connection).expect("TUTO_STEP_4");
    // ElementsAre wants this exact list, so an event sent twice, left out or out of order fails
    // the test.
    EXPECT_THAT(designEvents(player),
                testing::ElementsAre("tutorial:start", "tutorial:step1", "tutorial:step2", "tutorial:step3",
                                     "tutorial:step4", "tutorial:end"));

    player.tap("CONNECTION_CLASSIC").type("USERNAME", "Camille").type("PASSWORD", "compass");
    player.tap("SIGN_UP").expectScreen(screens::home2);
    // With an account made, a restart opens the home screen and not the tutorial.
    player.restart().expectScreen(screens::home2);
}

TEST(Tutorial, TheEndScreensCaptureShowsWholeAboveTheButtonOnEveryDevice)
{
    for (const DevicePreset& device : devicePresets()) {
        SCOPED_TRACE(device.name);
        World world{{.device = {.device = std::string(device.name)}}};
        Player& player = winTheDuel(world.newDevice().launch());
        const Rect capture = viewOf<duel::QuestionCard>(player).stageBounds();
        // The label is what find returns, so its parent is measured to get the whole button.
        const Rect button = player.find("NEXT").parent()->stageBounds();
        // Y grows downwards, so a bottom no greater than the button's top means that the capture
        // ends above it.
        EXPECT_LE(capture.bottom, button.top);
        EXPECT_GE(capture.top, player.find("SEPARATOR_SCREENSHOTS").stageBounds().bottom);
    }
}

TEST(Tutorial, TapsAnywhereLeadOnOneStepAtATimeAndTheBackKeyNowhere)
{
    World world;
    Player& player = world.newDevice(DeviceOptions{.device = "android"}).launch();
    // The place is noted before the duel moves on, so that the later taps still land where this
    // answer stood.
    const Point wrongAnswer = player.find("Russia").stageBounds().centre();
    player.backKey().tapAt({2, 2}).tapAt({2, 2}).wait(2s).backKey();
    // Two quick taps count as one step, and the back key before and after them changes nothing.
    EXPECT_EQ(findShown(player.game(), "TUTO_STEP_2").size(), 1);

    player.tapAt(wrongAnswer).tapAt(wrongAnswer);
    EXPECT_EQ(dynamic_cast<Text&>(player.find("Canada")).style.color, Color::rgb(91, 182, 34));
    player.wait(2s).backKey();
    EXPECT_EQ(findShown(player.game(), "YOU_WIN").size(), 1);

    // Again two quick taps turn one page. The last page, 2, stays put when tapped.
    EXPECT_EQ(settledPage(player.tapAt({2, 2}).tapAt({2, 2})), 1);
    EXPECT_EQ(settledPage(player.tapAt({2, 2})), 2);
    EXPECT_EQ(settledPage(player.tapAt({2, 2})), 2);
    player.expectScreen(screens::tutorial);
}

TEST(Tutorial, FlicksTurnThePagesWhichPointOutTheirMarkAndKeepTheFinalButton)
{
    World world;
    Player& player = winTheDuel(world.newDevice().launch());
    const Point middle = viewOf<tutorial::Carousel>(player).stageBounds().centre();
    const auto& bar = viewOf<duel::SeasonBar>(player);

    struct Drag {
        double distance;
        Millis time;
        int page;
    };
    // The rows share one carousel, so each starts on the page where the row before it ended. Both
    // length and speed count: 45 in 150 ms turns the page, 45 in 600 ms is too slow, and 35 in 100
    // ms is too short although it is faster.
    for (const Drag drag : {Drag{80, 100ms, 0}, Drag{-35, 100ms, 0}, Drag{-45, 600ms, 0}, Drag{-45, 150ms, 1},
                            Drag{-45, 150ms, 2}, Drag{-80, 100ms, 2}, Drag{45, 150ms, 1}}) {
        SCOPED_TRACE(testing::Message() << drag.distance << " in " << drag.time.count());
        player.drag(middle, middle + Point{drag.distance, 0}, drag.time);
        EXPECT_EQ(settledPage(player), drag.page);
        // The mark that a page talks about grows to 1.2, and it must shrink back once the page is
        // left.
        EXPECT_DOUBLE_EQ(bar.promotion().xScale, drag.page == 1 ? 1.2 : 1);
        EXPECT_DOUBLE_EQ(bar.relegation().xScale, drag.page == 2 ? 1.2 : 1);
    }
    // The last drag went back to page 1, yet the button first reached on page 2 can still be
    // tapped.
    player.tap("TUTO_STEP_3_BUTTON").expectScreen(screens::co_connection);
}

TEST(Tutorial, AReplayStartsAfreshEachTimeAndLeadsBackToTheAccount)
{
    // The way into the account screen has a different label on each of these devices.
    for (const auto& [device, entry] :
         {std::pair{"iphone-tall", "EDIT_PROFILE_SMALL"}, {"ipad", "MY_ACCOUNT"}}) {
        SCOPED_TRACE(device);
        World world({.device = {.device = device}});
        Player& player = world.signedIn().tap(entry);
        // The second round shows that nothing of the first is left over, since winTheDuel expects
        // step 1 again.
        for (int replay = 0; replay < 2; ++replay) {
            winTheDuel(player.expectScreen(screens::ma_account).tap("TUTORIAL_AGAIN"));
            EXPECT_EQ(player.find("overlay").stageBounds().left, 0);
            readToTheEnd(player).tap("TUTO_STEP_3_EXIT");
        }
        // Replays are not to be counted as first launches, so they log no design events.
        EXPECT_THAT(designEvents(player), testing::IsEmpty());
        player.expectScreen(screens::ma_account).tap("FRIENDS_MODE").expectScreen(screens::home_friends);
    }
}

} // namespace
} // namespace kelvaro::rig
