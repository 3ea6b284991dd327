// The event loop's record of one timer, animation or frame listener. Only the engine looks inside.
#pragma once

#include "engine/core/scope.h"

#include <optional>

namespace kelvaro {

struct Job {
    enum class Kind { Once, Repeating, Animation, FrameListener };

    Kind kind;
    Lifetime owner;
    /// When a timer fires or an animation ends.
    Millis due{};
    /// A timer's period or an animation's duration.
    Millis length{};
    Callback callback;
    std::function<void(double)> step;
    /// An animation also ends with the object that it moves.
    std::optional<Lifetime> target;

    const Clock* clock = nullptr;
    std::optional<Millis> leftAtPause;
    bool ended = false;

    bool isActive() const { return !ended && !owner.expired() && !(target && target->expired()); }
    bool isRunning() const { return isActive() && !leftAtPause; }
};

} // namespace kelvaro
