/*
 * Pending actions sit in a map ordered by due time and then by start number, so the first entry is
 * due next and equal times run in the order they were started. Handles erase by that key, and
 * wakeAt_ remembers the wake last asked of the host.
 */
#include "server/core/support/timers.h"

#include <exception>

namespace kelvaro::server {

Timer& Timer::operator=(Timer&& other) noexcept
{
    if (this != &other) {
        // Comes first, while key_ still names the old timer.
        cancel();
        timers_ = std::exchange(other.timers_, nullptr);
        key_ = other.key_;
    }
    return *this;
}

void Timer::cancel()
{
    if (timers_ != nullptr)
        std::exchange(timers_, nullptr)->pending_.erase(key_);
}

Timer Timers::after(Duration delay, std::function<void()> action)
{
    const Timer::Key key{now() + delay, ++started_};
    pending_.emplace(key, std::move(action));
    askToBeWoken();
    return {*this, key};
}

void Timers::runDue()
{
    wakeAt_.reset();
    while (!pending_.empty() && pending_.begin()->first.first <= now()) {
        // Taken out before it runs, so that an action which destroys its own handle is not erased
        // while running.
        const auto due = pending_.extract(pending_.begin());
        try {
            due.mapped()();
        } catch (const std::exception& failure) {
            host_.log(failure.what());
        }
    }
    askToBeWoken();
}

void Timers::askToBeWoken()
{
    if (pending_.empty())
        return;
    const SteadyTime next = pending_.begin()->first.first;
    // A later time needs no wake of its own, since runDue asks again when it ends.
    if (!wakeAt_ || next < *wakeAt_) {
        wakeAt_ = next;
        host_.wakeAt(next);
    }
}

} // namespace kelvaro::server
