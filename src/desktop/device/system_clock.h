// The machine's own clocks.
#pragma once

#include "engine/core/clock.h"

namespace kelvaro::desktop {

class SystemClock final : public Clock {
public:
    Millis running() const override;
    WallTime now() const override;
    std::chrono::seconds utcOffset(WallTime at) const override;

private:
    // Taken when the object is made. A steady clock ignores changes to the system's time, so
    // running() never goes back.
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace kelvaro::desktop
