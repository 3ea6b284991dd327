#include "features/duel/progress_bar2.h"
#include "rig/world/world.h"

#include <gtest/gtest.h>

namespace kelvaro::rig {
namespace {

class SeasonBar : public testing::Test {
protected:
    World world;
    Player& player = world.newDevice();
    Game& game = player.build();
    duel::SeasonBar& bar = game.layers.screens.add<duel::SeasonBar>(game, game.stage.centre());
};

TEST_F(SeasonBar, ItsColourChangesExactlyAtTheMarks)
{
    const std::pair<int, std::string> cases[] = {
        {0, ""}, {11, "rouge"}, {12, "orange"}, {17, "orange"}, {18, "vert"}};
    for (const auto& [points, expected] : cases) {
        bar.update(2, points);
        for (const std::string colour : {"rouge", "orange", "vert"})
            EXPECT_EQ(player.sees("images/home3/rectangle_" + colour + ".png"), colour == expected) << points;
    }
    EXPECT_NEAR(player.find("images/home3/rectangle_vert.png").bounds().right, bar.promotion().x, 0.01);
}

TEST_F(SeasonBar, TheEndsOfTheLadderLackAMarkerAndTheTopHasTheTrophy)
{
    const char* trophy = "images/home3/trophy_10wins.png";
    bar.update(2, 18);
    bar.update(topDivision, 0, 400ms);
    player.wait(500ms);
    EXPECT_TRUE(player.sees("DIV 2") && player.sees("14PTS") && player.sees(trophy));
    EXPECT_FALSE(bar.promotion().isShown());

    bool isDone = false;
    bar.update(bottomDivision, 11, 0ms, [&] { isDone = true; });
    EXPECT_FALSE(isDone);
    player.wait(50ms);
    EXPECT_TRUE(isDone && player.sees("DIV 9") && player.sees("9PTS"));
    EXPECT_FALSE(bar.relegation().isShown() || player.sees(trophy));
}

TEST(SeasonBarWords, AMarkersDivisionStaysInsideTheFillInEveryLanguageEvenEnlarged)
{
    for (const char* language : {"da", "de", "en", "es", "fi", "fr", "it", "nl", "pt", "sv"}) {
        SCOPED_TRACE(language);
        World world{{.device = {.device = "iphone", .language = language}}};
        Player& player = world.newDevice();
        Game& game = player.build();
        auto& bar = game.layers.screens.add<duel::SeasonBar>(game, game.stage.centre());
        bar.update(7, 13);
        bar.relegation().setScale(1.2);
        const Rect fill = player.find("images/home3/rectangle_orange.png").stageBounds();
        const std::string words = game.texts.string("DIV@", {8});
        const Rect label = player.find(words).stageBounds();
        EXPECT_GE(label.top, fill.top);
        EXPECT_LE(label.bottom, fill.bottom);
    }
}

} // namespace
} // namespace kelvaro::rig
