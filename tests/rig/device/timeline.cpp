/*
 * Moves virtual time on by frames: events due by the next frame run first, each at its own time,
 * and then the runners get the frame.
 */
#include "rig/device/timeline.h"

namespace kelvaro::rig {
namespace {

Millis firstFrameFrom(Millis time)
{
    // Rounds up to a frame: at 60 a second, 16 ms stays at 16 (frame 1), and 17 ms becomes 33
    // (frame 2).
    const auto frame = (time.count() * framesPerSecond + 999) / 1000;
    return Millis(frame * 1000 / framesPerSecond);
}

} // namespace

void Timeline::step()
{
    stepNoEarlierThan(elapsed_);
}

void Timeline::stepNoEarlierThan(Millis time)
{
    // The extra millisecond makes each step reach a new frame.
    const Millis frame = firstFrameFrom(std::max(time, elapsed_ + 1ms));
    while (!events_.empty() && events_.begin()->first <= frame) {
        // Taken out before the call, since an event may add others, which still run now if due.
        const auto event = events_.extract(events_.begin());
        elapsed_ = std::max(elapsed_, event.key());
        event.mapped()();
    }
    elapsed_ = frame;
    // A copy, because a frame may add or remove runners.
    for (Runner* runner : std::vector(runners_))
        runner->runFrame();
}

Millis Timeline::nextBusyTime(Millis latest) const
{
    Millis next = events_.empty() ? latest : std::min(latest, events_.begin()->first);
    for (const Runner* runner : runners_) {
        if (const auto idle = runner->idleFor())
            next = std::min(next, elapsed_ + *idle);
    }
    return next;
}

void Timeline::run(Millis time)
{
    runUntil([] { return false; }, time);
}

bool Timeline::runUntil(const std::function<bool()>& done, Millis limit)
{
    const Millis end = elapsed_ + limit;
    while (!done()) {
        if (elapsed_ >= end)
            return false;
        stepNoEarlierThan(nextBusyTime(end));
    }
    return true;
}

} // namespace kelvaro::rig
