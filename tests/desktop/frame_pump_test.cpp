/*
 * Tests the pump that decides when the game's loop runs a frame, by counting the frames it asks
 * for against the real clock. The fixture keeps eventually() from running frames itself, so
 * whatever reaches the game came through the pump.
 */
#include "desktop/desktop_test.h"
#include "desktop/frame_pump.h"

namespace kelvaro::desktop {
namespace {

class Pump : public DesktopTest {
protected:
    Pump() { isSuspended = true; } // only the pump runs frames

    bool letPass(Millis time)
    {
        // The end is computed once, when the lambda is made, and not again at each poll.
        return eventually([this, end = clock.running() + time] { return clock.running() > end; });
    }

    int frames = 0;
    Scope scope{loop};
    FramePump pump{loop, [this] {
                       ++frames;
                       loop.runFrame();
                   }};
};

TEST_F(Pump, SleepsUntilATimerIsDueAndNeverExceedsSixtyFramesASecond)
{
    bool fired = false;
    scope.after(200ms, [&] { fired = true; });
    pump.start();
    ASSERT_TRUE(eventually([&] { return fired; }));
    // Running at full rate, 200 ms would take about 12 frames, so three at most shows that the
    // pump slept until the timer.
    EXPECT_LE(frames, 3);

    frames = 0;
    const Millis begin = clock.running();
    // Each frame asks for the next, so only the pump's own limit holds the rate down.
    scope.eachFrame([&] { pump.wake(); });
    pump.wake();
    ASSERT_TRUE(eventually([&] { return frames >= 14; }));
    // 14 frames have 13 gaps between them, about 217 ms at sixty a second; 200 ms leaves some
    // slack.
    EXPECT_GE(clock.running() - begin, 200ms);
}

TEST_F(Pump, WhileStoppedNothingReachesTheGame)
{
    int events = 0;
    pump.start();
    pump.stop();
    scope.after(1ms, [&] { ++events; });
    post([&] { ++events; });
    pump.wake();
    // Long past the 1 ms timer, so both events are due but held back.
    ASSERT_TRUE(letPass(60ms));
    EXPECT_EQ(frames, 0);

    pump.start();
    // What came due while stopped is delivered after the restart, not dropped.
    EXPECT_TRUE(eventually([&] { return events == 2; }));
}

} // namespace
} // namespace kelvaro::desktop
