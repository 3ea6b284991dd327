/*
 * Each key has a count and the time its window ends: count raises the one and sets the other,
 * forgive lowers the count, and exhausted only reads.
 */
#include "server/core/support/throttle.h"

namespace kelvaro::server {

bool Throttle::exhausted(const std::string& key, SteadyTime now) const
{
    const auto found = attempts_.find(key);
    return found != attempts_.end() && now < found->second.until && found->second.count >= allowed_;
}

void Throttle::count(const std::string& key, SteadyTime now)
{
    // At most one sweep a window clears out keys that never came back.
    if (now >= nextSweep_) {
        std::erase_if(attempts_, [now](const auto& entry) { return entry.second.until <= now; });
        nextSweep_ = now + window_;
    }
    Attempts& attempts = attempts_[key];
    // Attempts within the window leave its end alone, so it does not slide.
    if (attempts.until <= now)
        attempts = {.until = now + window_};
    ++attempts.count;
}

void Throttle::forgive(const std::string& key)
{
    const auto found = attempts_.find(key);
    if (found != attempts_.end() && --found->second.count <= 0)
        attempts_.erase(found);
}

} // namespace kelvaro::server
