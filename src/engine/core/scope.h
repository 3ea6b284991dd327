// The owner of callbacks: timers, animations, subscriptions and replies taken through a scope end with it.
#pragma once

#include "engine/core/clock.h"

#include <functional>
#include <memory>
#include <utility>

namespace kelvaro {

class EventLoop;
struct Job;

using Callback = std::function<void()>;

/// Expires when the scope that gave it is cancelled or destroyed.
using Lifetime = std::weak_ptr<const void>;

/// A handle on a timer, an animation or a frame listener. Dropping it cancels nothing, and every operation
/// is harmless on an empty or finished one.
class Task {
public:
    Task() = default;
    explicit Task(std::weak_ptr<Job> job) : job_(std::move(job)) {}

    /// Still to come, running or paused.
    bool isActive() const;

    /// Ends it where it is, without its completion callback.
    void cancel();

    void pause();
    void resume();

    /// Time until a timer fires or an animation ends; 0 when it is not active.
    Millis remaining() const;

private:
    std::weak_ptr<Job> job_;
};

class Scope {
public:
    explicit Scope(EventLoop& loop) : loop_(loop) {}
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    /// Ends everything taken so far. The scope can be used again.
    void cancel() { alive_.reset(); }

    /// Timers fire in the first frame at or after their time, never within this call.
    Task after(Millis delay, Callback callback);
    Task every(Millis period, Callback callback);
    Task eachFrame(Callback callback);

    /// Calls `step` each frame with the share of `time` gone by, the last time with exactly 1, then `done`.
    Task animate(Millis time, std::function<void(double)> step, Callback done = {});

    /// Wraps a callback for someone else to keep, so that it does nothing once this scope has ended.
    template <class Function>
    auto guard(Function function)
    {
        return [alive = lifetime(), function = std::move(function)](auto&&... arguments) {
            if (!alive.expired())
                function(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    Lifetime lifetime();
    EventLoop& loop() const { return loop_; }

private:
    EventLoop& loop_;
    std::shared_ptr<const void> alive_;
};

} // namespace kelvaro
