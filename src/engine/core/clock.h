// Time as the game sees it. Tests put a virtual clock behind this interface.
#pragma once

#include <chrono>

namespace kelvaro {

using namespace std::chrono_literals;

using Millis = std::chrono::milliseconds;
using WallTime = std::chrono::sys_time<Millis>;

inline constexpr int framesPerSecond = 60;

class Clock {
public:
    virtual ~Clock() = default;

    /// Time since the game started. It never goes back, and it runs on while the game is suspended.
    virtual Millis running() const = 0;

    /// The system clock.
    virtual WallTime now() const = 0;

    /// How far local time is ahead of UTC at that moment.
    virtual std::chrono::seconds utcOffset(WallTime at) const = 0;
};

} // namespace kelvaro
