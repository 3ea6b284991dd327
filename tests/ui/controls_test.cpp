/*
 * Tests three controls: the switch, the round gauge and the date wheel. The switch is driven by
 * taps and by calls, with its reports gathered as "on" and "off". The gauge is moved by position,
 * by the clock or by fixed steps, and judged by its texture, bounds and share. The date wheel is
 * read back as a time at noon, with the device's time zone shifted to show that the local day
 * counts.
 */
#include "services/keys.h"
#include "ui/game_test.h"
#include "ui/kit/custom_switch.h"
#include "ui/kit/date_wheel.h"
#include "ui/kit/gauge.h"

namespace kelvaro {
namespace {

class Switch : public GameTest {
protected:
    CustomSwitch& control = screen().add<CustomSwitch>(
        game.layout, Point{100, 100}, false, [this](bool on) { events.emplace_back(on ? "on" : "off"); });
};

TEST_F(Switch, ItsValueChangesWhenTheKnobArrivesAndTapsOnTheWayAreIgnored)
{
    // The knob's two resting places mirror each other around the centre, so "on" is expected at
    // the negated value.
    const double offX = control.knob().x;
    tap(control.knob());
    run(100ms);
    // Falls halfway through the slide. If it counted, the switch would turn back or report twice.
    tap(control.knob());
    EXPECT_FALSE(control.value());
    run(100ms);
    EXPECT_TRUE(control.value());
    run(1s);
    EXPECT_EQ(control.knob().x, -offX);
    EXPECT_THAT(events, ElementsAre("on"));
}

TEST_F(Switch, ItReportsOnlyRealChangesAndOnlyWhenAsked)
{
    // The switch is already off, so this reports nothing. The next call does change it but asks
    // for silence, which leaves one "off" from the last.
    control.setOff();
    control.setOn(CustomSwitch::Motion::Animated, CustomSwitch::Notify::No);
    run(1s);
    EXPECT_TRUE(control.value());
    control.setOff(CustomSwitch::Motion::AtOnce);
    // No time is run before this check, as AtOnce skips the slide.
    EXPECT_THAT(events, ElementsAre("off"));
}

class Gauges : public GameTest {
protected:
    Gauge& add(int invX, int invY)
    {
        return screen().add<Gauge>(Point{100, 100}, 20,
                                   GaugeLook{"images/game/ring.png", "images/game/ring_half.png",
                                             "images/game/ring_quarter.png", invX, invY});
    }

    Gauge& gauge = add(1, 1);
};

TEST_F(Gauges, EachTextureCoversTheSquareItWasMadeFor)
{
    struct Case {
        double value;
        int invX;
        int invY;
        const char* texture;
        Rect bounds;
    };
    // Values are measured against 10: up to 2.5 the quarter texture is enough, up to 5 the half,
    // and 5.1 already needs the full ring. With radius 20 around (100, 100) a quarter covers 100
    // to 120 across and 80 to 100 down, and -1 mirrors it to the left or downwards.
    for (const Case& each : {Case{1, 1, 1, "ring_quarter", {100, 80, 120, 100}},
                             {2.5, 1, 1, "ring_quarter", {100, 80, 120, 100}},
                             {5, 1, 1, "ring_half", {100, 80, 120, 120}},
                             {5.1, 1, 1, "ring", {80, 80, 120, 120}},
                             {10, 1, 1, "ring", {80, 80, 120, 120}},
                             {4, -1, 1, "ring_half", {80, 80, 100, 120}},
                             {1, -1, -1, "ring_quarter", {80, 100, 100, 120}}}) {
        SCOPED_TRACE(each.value);
        Gauge& pie = add(each.invX, each.invY);
        pie.start(10);
        pie.stop();
        pie.setPosition(each.value);
        EXPECT_EQ(pie.stageBounds(), each.bounds);
        EXPECT_EQ(shown<Polygon>(pie).at(0)->texture,
                  stage.picture(std::string("images/game/") + each.texture + ".png"));
    }
}

TEST_F(Gauges, TheClockFillsItExceptWhilePausedAndItsLastShapeStays)
{
    // The gauge does not advance by itself: run has to be called each frame.
    scope.eachFrame([&] { gauge.run(); });
    gauge.start(10);
    run(2s);
    gauge.pause();
    run(30s);
    gauge.resume();
    run(3s);
    // Two seconds before the pause and three after it make 5 of 10. The 30 seconds in between do
    // not count.
    EXPECT_NEAR(gauge.shownShare(), 0.5, 0.002);
    // Brings the total to 11 seconds, past the end, so the gauge stops on its own but keeps its
    // last shape until die.
    run(6s);
    EXPECT_FALSE(gauge.running);
    EXPECT_GT(gauge.shownShare(), 0.99);
    gauge.die();
    EXPECT_TRUE(gauge.bounds().isEmpty());
}

TEST_F(Gauges, StepsEmptyItInTheTimeAskedFor)
{
    gauge.start(10);
    gauge.currentTime = 6;
    // The 6 still left must go in 0.4 seconds, 24 frames at 60 a second, which makes 0.25 a frame.
    const double step = gauge.getSpecialSpeed(0.4);
    int frames = 0;
    for (; gauge.running && frames < 100; ++frames)
        gauge.specialRun(step);
    EXPECT_EQ(frames, 24);
    EXPECT_EQ(gauge.shownShare(), 0);
    // Once nothing is left, the speed is worked out from the full 10 instead, and it is negative
    // because it empties the gauge.
    EXPECT_DOUBLE_EQ(gauge.getSpecialSpeed(1), -10.0 / 60);
}

using DateWheels = GameTest;

WallTime noonOf(std::chrono::year_month_day date)
{
    // Noon leaves room on both sides, so a shift of a few hours does not change the day.
    return std::chrono::sys_days(date) + 12h;
}

TEST_F(DateWheels, TheyStartOnTheLocalBirthDateWithinTheirYears)
{
    EXPECT_EQ(birthWheel(screen(), game).date(), noonOf(1990y / 1 / 1));

    fake.clock.zone = -5h;
    const auto startingOn = [&](WallTime birth) {
        UserProfile profile;
        profile.birthDate = birth;
        game.store.setObjectForKey(keys::profil, profile);
        // Taking the five hours off again turns the wheel's time into local time, to be compared
        // with a local noon.
        return birthWheel(screen(), game).date() - 5h;
    };
    // Ten hours before noon is 02:00 on 1 March, which is 21:00 on 28 February five hours further
    // west.
    EXPECT_EQ(startingOn(noonOf(1965y / 3 / 1) - 10h), noonOf(1965y / 2 / 28));
    // Years outside the wheel are pulled to its nearest end: 1900 becomes 1901, and the largest
    // possible time the last day of 2014.
    EXPECT_EQ(startingOn(noonOf(1900y / 6 / 9)), noonOf(1901y / 6 / 9));
    EXPECT_EQ(startingOn(WallTime::max()), noonOf(2014y / 12 / 31));
}

TEST_F(DateWheels, ADayThatTheMonthLacksRollsOver)
{
    auto& wheel = screen().add<DateWheel>(game, Box{160, 200, 320, 222}, 20, 1900, noonOf(1900y / 3 / 31));
    // Moves the month on from March to April. As there is no 31 April, the date becomes 1 May.
    tap({150, 240});
    EXPECT_EQ(wheel.date(), noonOf(1900y / 5 / 1));
}

} // namespace
} // namespace kelvaro
