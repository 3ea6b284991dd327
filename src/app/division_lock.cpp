#include "app/division_lock.h"

#include "services/keys.h"

namespace kelvaro {
namespace {

constexpr Millis tickPeriod = 1s;

} // namespace

void DivisionLock::restartCountdown()
{
    // Ends an earlier countdown first, or two would tick at once and the time would run down twice
    // as fast.
    countdown_.cancel();
    if (store_.valueForKey(keys::profil).unblockedIn > 0ms)
        countdown_.every(tickPeriod, [this] { tick(); });
}

void DivisionLock::tick()
{
    const auto profile = store_.getObjectForKey(keys::profil);
    const Millis wait = profile ? profile->unblockedIn.value_or(0ms) : 0ms;
    // From 2500 ms, successive ticks leave 1500 and 500, and the third clears the value and stops.
    // A wait already at 0 is left as it is.
    if (wait > tickPeriod) {
        profile->unblockedIn = wait - tickPeriod;
        return;
    }
    if (wait > 0ms)
        profile->unblockedIn.reset();
    countdown_.cancel();
}

void DivisionLock::receiveHelp()
{
    const auto profile = store_.getObjectForKey(keys::profil);
    if (!profile)
        return;
    profile->nbHelpNeeded = std::max(0, profile->nbHelpNeeded.value_or(0) - 1);
    if (profile->nbHelpNeeded == 0)
        profile->unblockedIn = 0ms;
}

} // namespace kelvaro
