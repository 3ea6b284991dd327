// Pages through the statistics and scrolls a leaderboard of 100, none of whose faces has been drawn yet.
#include "engine/widgets/scroll_view.h"
#include "rig/world/sight.h"
#include "rig/world/stats_scenes.h"
#include "support/repainter.h"

namespace kelvaro::bench {
namespace {

constexpr int leaderboardSize = 100;
constexpr int pagingRounds = 5;
constexpr int flings = 12;
constexpr int framesPerSwipe = 8;
constexpr double stride = 30;

/// The global leaderboard lists only the leaders, so the long one is the friends'.
void makeFriends(rig::World& world, const rig::Player& player)
{
    // Starts at 1 because the player fills one of the 100 rows: 99 friends are made, the number
    // that `measure` later expects on the tab.
    for (int i = 1; i < leaderboardSize; ++i) {
        const std::string name = "friend_" + std::to_string(i);
        world.makeAccount(name, {.edit = [i](UserProfile& profile) {
                              profile.statistics.totalScore = 137 * i;
                              // The remainder spreads the friends over the divisions, starting
                              // again at `topDivision` whenever `i` is a multiple of
                              // `bottomDivision`.
                              profile.statistics.division = topDivision + i % bottomDivision;
                          }});
        world.befriend(player.token, name);
    }
}

// Only scroll views count. Any other object fails the cast and is passed over, so other animations
// do not prolong a measurement.
bool isAnythingMoving(const Stage& stage)
{
    return std::ranges::any_of(rig::shownObjects(stage), [](const DisplayObject* object) {
        const auto* view = dynamic_cast<const ScrollView*>(object);
        return view && view->isMoving();
    });
}

int measure()
{
    rig::World world;
    rig::Player& player = world.returning("Camille", {.premium = true});
    makeFriends(world, player);
    Stage& stage = rig::openStats(player.launch().expectScreen(screens::home2)).game().stage;
    Repainter window(stage, player.phone.graphics);

    // Times a swipe through the middle and all the movement that follows it, then rests a moment.
    const auto fling = [&](Point step, std::vector<double>& frames) {
        // A sample covers both advancing the world and repainting. Handling the touch itself falls
        // outside it.
        const auto frame = [&] {
            frames.push_back(millisecondsFor([&] {
                world.timeline.step();
                window.show();
            }));
        };
        // Untimed, this brings the repainter up to date, so that the first sample does not pay for
        // changes made before the swipe.
        window.show();
        // Starts half the swipe short of the centre. With a step of -30 across and 8 frames, the
        // finger goes from 120 right of it to 120 left of it.
        Point finger = stage.centre() - Point{step.x * framesPerSwipe / 2, step.y * framesPerSwipe / 2};
        stage.touch(Touch::Phase::Began, finger);
        for (int i = 0; i < framesPerSwipe; ++i) {
            finger = finger + step;
            stage.touch(Touch::Phase::Moved, finger);
            frame();
        }
        stage.touch(Touch::Phase::Ended, finger);
        // The view may glide on after the release, so a swipe gives at least 8 samples and often a
        // varying number more.
        while (isAnythingMoving(stage))
            frame();
        world.wait(300ms);
    };

    std::vector<double> paging;
    std::vector<double> scrolling;
    fling({-stride, 0}, paging);
    player.tap("FRIENDS_LEADERBOARD").expect("Friends (99)");
    // The first six swipes go one way and the last six go back, so the list is scrolled in both
    // directions.
    for (int i = 0; i < flings; ++i)
        fling({0, i < flings / 2 ? -stride : stride}, scrolling);
    for (int round = 0; round < pagingRounds; ++round) {
        // The four swipes cancel out: one page on, back, one page before, and back again. Each
        // round therefore starts from the leaderboard's page.
        for (const double across : {-stride, stride, stride, -stride})
            fling({across, 0}, paging);
    }
    player.expect("PLAYERS_BY_DIVISION");

    Figures figures;
    // Only the two `atMost` figures decide the exit code, and exactly 8 ms still passes. With the
    // minimum of 96 scrolling samples, the 99th percentile is rank 96, the slowest frame.
    figures.atMost("scrolling a leaderboard of 100, 99th percentile", percentile(scrolling, 99), 8, "ms");
    Figures::beside("the median frame", percentile(scrolling, 50), "ms");
    figures.atMost("paging past it, 99th percentile", percentile(paging, 99), 8, "ms");
    Figures::beside("the median frame", percentile(paging, 50), "ms");
    return figures.exitCode();
}

} // namespace
} // namespace kelvaro::bench

int main()
{
    return kelvaro::bench::measure();
}
