// Runs one game's callbacks, one after another, a frame at a time.
#pragma once

#include "engine/core/scope.h"

#include <optional>
#include <string>
#include <vector>

namespace kelvaro {

class EventLoop {
public:
    explicit EventLoop(const Clock& clock) : clock_(clock) {}
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    const Clock& clock() const { return clock_; }

    /// Queues an event from the device for the next frame. A suspended game gets no frames, so its events
    /// wait.
    void post(Callback event);

    /// Runs a handler now. What it throws is reported and swallowed; what it defers runs when it returns.
    void dispatch(const Callback& handler);

    /// Runs a step as soon as the handler under way has returned, before any other event.
    void defer(Callback step);

    /// One frame: posted events, due timers, animations, then frame listeners.
    void runFrame();

    /// The running time before which frames would have nothing to do, if anything is to come at all.
    std::optional<Millis> nextDue() const;

    /// Whether any handler ran since the last call. If none did, nothing on screen can have changed.
    bool takeActivity() { return std::exchange(activity_, false); }

    /// Pauses the animations that run now, and resumes every paused one.
    void pauseAnimations();
    void resumeAnimations();

    /// Reports a fault that the game lives through, such as a missing picture.
    void reportError(const std::string& what) const;
    std::function<void(const std::string&)> onError;

    /// How many timers, animations and frame listeners are alive.
    std::size_t liveTasks() const;

    /// Schedules a job, due after `delay`. Scope and DisplayObject are the way in for everyone else.
    Task start(Millis delay, Job job);

private:
    void attempt(const Callback& handler) const;
    void fire(Job& timer, Millis now);
    void advance(Job& animation, Millis now);

    const Clock& clock_;
    std::vector<std::shared_ptr<Job>> jobs_;
    std::vector<Callback> posted_;
    std::vector<Callback> deferred_;
    bool dispatching_ = false;
    bool activity_ = true;
};

} // namespace kelvaro
