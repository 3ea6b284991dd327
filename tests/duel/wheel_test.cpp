#include "features/duel/wheel.h"
#include "rig/world/world.h"

#include <QImage>
#include <gtest/gtest.h>

#include <cmath>

namespace kelvaro::rig {
namespace {

using duel::Wheel;

class CategoryWheel : public testing::TestWithParam<const char*> {
protected:
    CategoryWheel() { player.wait(2s); }

    /// Spins, and gives the time until the wheel came to rest.
    Millis spin(
        Category category, const Callback& eachFrame = [] {})
    {
        const Millis start = world.timeline.elapsed();
        bool atRest = false;
        wheel.start([&] { atRest = true; }, category);
        player.waitUntil("the wheel rests", [&] { return eachFrame(), atRest; });
        return world.timeline.elapsed() - start;
    }

    std::size_t ticks() const { return player.phone.audio.count("Wheel Single"); }

    /// What is drawn just beyond the pointer's tip.
    QRgb colourUnderPointer() const
    {
        const double y = wheel.y - 0.36 * wheel.height;
        return player.phone.graphics
            .render(game.stage.displayList(), {wheel.x - 1, y - 1, wheel.x + 1, y + 1})
            .pixel(1, 1);
    }

    World world;
    Player& player = world.newDevice(DeviceOptions{.device = GetParam()});
    Game& game = player.build();
    Wheel& wheel =
        game.layers.screens.add<Wheel>(game, game.layout.getFrame("wheel", screens::search_oponent.name));
};

TEST_P(CategoryWheel, RestsWithThePointerOverTheCategorysColourAfterItsSegmentsTime)
{
    const std::array<QColor, 5> colours{0xFF5A58, 0x4CB944, 0xFFB627, 0x9B6BE8, 0x2B9BE8};
    for (int round = 0; round < 15; ++round) {
        const int category = round % 5;
        const Millis time = spin(allCategories.at(category));
        const double segment = (wheel.angle() + 3) / 18;
        EXPECT_NEAR(segment, std::round(segment), 1e-9);
        EXPECT_EQ((std::lround(segment) - 1) / 4, category);
        EXPECT_NEAR(time / 1.0ms, 1000 + (360 + wheel.angle()) / 120 * 1000, 20);

        player.wait(1s);
        EXPECT_NEAR(QColor(colourUnderPointer()).hue(), colours.at(category).hue(), 2);
        EXPECT_NEAR(wheel.pick().rotation, 0, 8) << "the pointer is stuck on a peg at segment " << segment;
    }
}

TEST_P(CategoryWheel, ThePegsKnockThePointerAsideWithATickEach)
{
    EXPECT_EQ(ticks(), 0U) << "the pointer settles silently";
    const Point pivot = wheel.pick().position();
    std::vector<double> swing;
    spin(Category::capitals, [&] {
        swing.push_back(wheel.pick().rotation);
        EXPECT_LT((wheel.pick().position() - pivot).length(), wheel.width / 100);
    });

    const double pegsPassed = (720 + wheel.angle()) / 18;
    EXPECT_NEAR(static_cast<double>(ticks()), pegsPassed, pegsPassed / 3);
    EXPECT_LT(*std::ranges::min_element(swing), -45) << "its tip goes the way of the pegs";
    EXPECT_LT(*std::ranges::max_element(swing), 30) << "no peg passes through it";
    EXPECT_GT(*std::ranges::min_element(swing), -75);

    const std::size_t atRest = player.wait(1s).phone.audio.count("Wheel Single");
    player.wait(3s);
    EXPECT_EQ(ticks(), atRest);
}

TEST_P(CategoryWheel, OneSpinRunsAtATimeAndAStoppedOneNeverReports)
{
    std::string reported;
    wheel.start([&] { reported += "stopped"; }, Category::flags);
    player.wait(1500ms);
    wheel.stopAnim();
    const double angle = wheel.angle();
    player.wait(8s);
    EXPECT_EQ(wheel.angle(), angle);

    wheel.start([&] { reported += "first"; }, Category::unknown);
    EXPECT_EQ(wheel.angle(), 0);
    wheel.start([&] { reported += "second"; }, Category::flags);
    player.wait(8s);
    EXPECT_EQ(reported, "first");
}

INSTANTIATE_TEST_SUITE_P(On, CategoryWheel, testing::Values("iphone", "ipad"),
                         [](const auto& device) { return device.param; });

} // namespace
} // namespace kelvaro::rig
