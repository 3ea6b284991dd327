/*
 * Runs the frame callback when something is due, at most once in each frame's slot. After a frame
 * it sleeps until the loop's next due time or, if there is none, until wake().
 */
#include "desktop/frame_pump.h"

#include <algorithm>

namespace kelvaro::desktop {
namespace {

using Frames = std::chrono::duration<std::int64_t, std::ratio<1, framesPerSecond>>;

/// Keeps a far-off timer within the range of Qt's.
constexpr Millis longestSleep = 1h;

} // namespace

FramePump::FramePump(const EventLoop& loop, Callback frame) : loop_(loop), frame_(std::move(frame))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.callOnTimeout([this] { runFrame(); });
}

void FramePump::start()
{
    running_ = true;
    wake();
}

void FramePump::stop()
{
    running_ = false;
    timer_.stop();
}

void FramePump::wake()
{
    scheduleAt(loop_.clock().running());
}

void FramePump::runFrame()
{
    lastFrame_ = std::chrono::floor<Frames>(loop_.clock().running()).count();
    frame_();
    if (const auto due = loop_.nextDue())
        scheduleAt(*due);
}

void FramePump::scheduleAt(Millis time)
{
    // At 60 frames a second, frame 7 starts at 116.7 ms. Rounding up to 117 keeps the timer from
    // firing while frame 6 still lasts.
    const Millis earliest = std::chrono::ceil<Millis>(Frames(lastFrame_ + 1));
    const Millis wait = std::clamp(std::max(time, earliest) - loop_.clock().running(), 0ms, longestSleep);
    // A waiting timer is only ever brought forward.
    if (running_ && (!timer_.isActive() || wait < timer_.remainingTimeAsDuration()))
        timer_.start(wait);
}

} // namespace kelvaro::desktop
