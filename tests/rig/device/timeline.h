// Virtual time, shared by every device and server of a test. It passes only when the test lets it.
#pragma once

#include "engine/core/scope.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace kelvaro::rig {

/// Thrown when a step cannot be done or a game swallowed an error. It fails the test.
struct Failure : std::runtime_error {
    using runtime_error::runtime_error;
};

class Timeline {
public:
    /// Something that gets 60 frames a second.
    class Runner {
    public:
        virtual ~Runner() = default;
        virtual void runFrame() = 0;
        /// How long it can do without frames; nothing when it waits for nothing.
        virtual std::optional<Millis> idleFor() const = 0;
    };

    /// Noon on 1 June 2026.
    static constexpr WallTime start{1'780'315'200s};

    Millis elapsed() const { return elapsed_; }
    WallTime now() const { return start + elapsed_; }

    /// Events of the same time come in the order of the calls.
    void after(Millis delay, Callback event) { events_.emplace(elapsed_ + delay, std::move(event)); }

    void add(Runner& runner) { runners_.push_back(&runner); }
    void remove(Runner& runner) { std::erase(runners_, &runner); }

    /// Runs the next frame, and the events before it.
    void step();

    /// Runs up to the first frame at least `time` from now, skipping frames in which nothing would happen.
    void run(Millis time);

    /// Runs until `done` holds; false when it still does not after `limit`.
    bool runUntil(const std::function<bool()>& done, Millis limit);

private:
    void stepNoEarlierThan(Millis time);
    Millis nextBusyTime(Millis latest) const;

    Millis elapsed_{};
    std::multimap<Millis, Callback> events_;
    std::vector<Runner*> runners_;
};

} // namespace kelvaro::rig
