/*
 * Reads the machine's steady clock, wall clock and time zone, with times rounded down to whole
 * milliseconds.
 */
#include "desktop/device/system_clock.h"

#include <QDateTime>

namespace kelvaro::desktop {

Millis SystemClock::running() const
{
    return std::chrono::floor<Millis>(std::chrono::steady_clock::now() - start_);
}

WallTime SystemClock::now() const
{
    return std::chrono::floor<Millis>(std::chrono::system_clock::now());
}

std::chrono::seconds SystemClock::utcOffset(WallTime at) const
{
    // Asks for the offset at that moment, so summer time is counted.
    return std::chrono::seconds(
        QDateTime::fromMSecsSinceEpoch(at.time_since_epoch().count()).offsetFromUtc());
}

} // namespace kelvaro::desktop
