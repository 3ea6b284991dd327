// The two ways in which the stored profile's locked division opens: by waiting, and by friends' help.
#pragma once

#include "engine/core/scope.h"

namespace kelvaro {

class NSUserDefault;

class DivisionLock {
public:
    DivisionLock(EventLoop& loop, NSUserDefault& store) : store_(store), countdown_(loop) {}

    /// Counts the stored `unblockedIn` down. The countdown has no value of its own, so whatever clears the
    /// stored one, or signs the player out, ends it.
    void restartCountdown();

    void receiveHelp();

private:
    void tick();

    NSUserDefault& store_;
    Scope countdown_;
};

} // namespace kelvaro
