// One soak run: storms of play, foolery and mishaps, each followed by a calm in which all must be well again.
#pragma once

#include "soak/actor.h"
#include "soak/mishaps.h"
#include "soak/watch.h"

namespace kelvaro::rig {

class Soak {
public:
    explicit Soak(std::uint64_t seed);

    /// Throws a Failure at the first fault.
    void run(Millis time);

    Millis elapsed() const { return world_.timeline.elapsed(); }
    const Watch& watch() const { return watch_; }

private:
    void storm();
    void calm();
    /// Lets a moment pass, in which each actor may take a step.
    void takeTurns(const std::function<void(Actor&)>& step);
    /// Takes turns until `done` holds for every actor at once.
    void insist(const std::string& aim, const std::function<void(Actor&)>& step,
                const std::function<bool(Actor&)>& done);
    void bringEveryoneHome();

    Random random_;
    World world_;
    Mishaps mishaps_;
    Watch watch_;
    std::vector<Actor> actors_;
};

} // namespace kelvaro::rig
