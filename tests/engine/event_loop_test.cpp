#include "engine/core/signal.h"
#include "engine/stage_test.h"

namespace kelvaro {
namespace {

using Loop = StageTest;
using Tweens = StageTest;

TEST_F(Loop, TimersFireInOrderOfTheirTimeAndNeverWithinTheCall)
{
    scope.after(10ms, note("late"));
    scope.after(0ms, [&] {
        events.emplace_back("first");
        scope.after(0ms, note("next frame"));
    });
    scope.after(0ms, note("second"));
    EXPECT_THAT(events, IsEmpty());
    timeline.step();
    EXPECT_THAT(takeEvents(), ElementsAre("first", "second", "late"));
    timeline.step();
    EXPECT_THAT(events, ElementsAre("next frame"));
    EXPECT_FALSE(fake.loop.nextDue());
}

TEST_F(Loop, APausedTimerKeepsWhatIsLeft)
{
    Task timer = scope.after(1s, note("fired"));
    run(400ms);
    timer.pause();
    run(5s);
    EXPECT_EQ(timer.remaining(), 600ms);
    timer.resume();
    run(550ms);
    EXPECT_THAT(events, IsEmpty());
    run(50ms);
    EXPECT_THAT(events, ElementsAre("fired"));
    EXPECT_FALSE(timer.isActive());
}

TEST_F(Loop, ARepeatingTimerKeepsItsBeatButSkipsBeatsMissedWhileSuspended)
{
    int beats = 0;
    scope.every(25ms, [&] { ++beats; });
    run(1s);
    EXPECT_EQ(beats, 40);
    fake.isSuspended = true;
    fake.loop.post(note("event"));
    run(10s);
    EXPECT_THAT(events, IsEmpty());
    fake.isSuspended = false;
    timeline.step();
    timeline.step();
    EXPECT_EQ(beats, 41);
    EXPECT_THAT(events, ElementsAre("event"));
}

TEST_F(Loop, EndingAScopeEndsAllItsCallbacksEvenWithinTheSameFrame)
{
    Scope other(fake.loop);
    Signal<> signal;
    other.after(0ms, [&] { scope.cancel(); });
    scope.after(0ms, note("timer"));
    scope.eachFrame(note("frame"));
    scope.animate(
        1ms, [&](double) { events.emplace_back("step"); }, note("done"));
    signal.connect(scope, note("signal"));
    const Callback guarded = scope.guard(note("guarded"));
    run(100ms);
    signal();
    guarded();
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(fake.loop.liveTasks(), 0U);

    scope.after(0ms, note("used again"));
    run(20ms);
    guarded();
    EXPECT_THAT(events, ElementsAre("used again"));
}

TEST_F(Loop, AThrowingHandlerIsReportedAndWhatItDeferredStillRuns)
{
    fake.loop.onError = [&](const std::string& what) { events.push_back(what); };
    scope.after(0ms, [&] {
        fake.loop.defer(note("deferred"));
        throw std::runtime_error("broken");
    });
    scope.after(0ms, note("next"));
    timeline.step();
    EXPECT_THAT(events, ElementsAre("broken", "deferred", "next"));
}

TEST_F(Loop, ListenersMayComeAndGoDuringAnEmission)
{
    Signal<> signal(CallOrder::NewestFirst);
    Subscription oldest = signal.connect(scope, note("oldest"));
    signal.connect(scope, note("middle"));
    Subscription newest;
    newest = signal.connect(scope, [&] {
        oldest.cancel();
        newest.cancel();
        signal.connect(scope, note("added"));
    });
    signal();
    signal();
    EXPECT_THAT(events, ElementsAre("middle", "added", "middle"));
}

TEST_F(Loop, AStillStageReportsNoChange)
{
    scope.after(1s, [] {});
    run(100ms);
    int changes = 0;
    fake.onChanged = [&] { ++changes; };
    for (int frame = 0; frame < 120; ++frame)
        timeline.step();
    EXPECT_EQ(changes, 1);
}

TEST_F(Tweens, ADelayedOneStartsFromWhereTheObjectIsThenAndEndsExactly)
{
    auto& box = root.add<Rectangle>(Box{0, 7, 10, 10}, Color{});
    box.animate({.time = 400ms, .delay = 100ms, .easing = easing::outQuad, .x = 140}, note("done"));
    run(50ms);
    box.x = 40;
    run(250ms);
    EXPECT_DOUBLE_EQ(box.x, 115);
    EXPECT_THAT(events, IsEmpty());
    run(200ms);
    EXPECT_EQ(box.position(), (Point{140, 7}));
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(Tweens, WithoutTimeTheChangeIsImmediateAndTheCallbackStillComes)
{
    auto& box = root.add<Group>();
    box.animate({.time = 0ms, .alpha = 0}, note("done"));
    EXPECT_EQ(box.alpha, 0);
    box.alpha = 1;
    timeline.step();
    EXPECT_EQ(box.alpha, 1);
    EXPECT_THAT(events, ElementsAre("done"));
}

TEST_F(Tweens, TheyPauseAndAreCancelledWhereTheyAre)
{
    auto& box = root.add<Group>();
    box.animate({.time = 1s, .x = 100}, note("done"));
    run(200ms);
    fake.loop.pauseAnimations();
    run(5s);
    fake.loop.resumeAnimations();
    run(300ms);
    box.cancelAnimations();
    run(1s);
    EXPECT_NEAR(box.x, 50, 1e-9);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(Tweens, RemovingAGroupEndsItsChildrensWorkEvenFromTheirOwnCallback)
{
    const std::size_t before = stage.liveObjects();
    auto& group = root.add<Group>();
    const Ref<Group> child = group.add<Group>();
    child->animate({.time = 100ms, .x = 1}, [&] { group.removeSelf(); });
    child->animate(scope, {.time = 100ms, .y = 1}, note("owned elsewhere"));
    child->scope().after(150ms, note("timer"));
    run(1s);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(stage.liveObjects(), before);
    EXPECT_FALSE(child);
    EXPECT_THROW(child->toFront(), std::logic_error);
}

} // namespace
} // namespace kelvaro
