// One-shot timers on the host's steady clock, each cancelled when its handle goes.
#pragma once

#include "server/core/host.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

namespace kelvaro::server {

class Timers;

/// Assigning to a handle cancels what it held. A handle may be destroyed by its own timer's action.
class Timer {
public:
    Timer() = default;
    Timer(Timer&& other) noexcept
        : timers_(std::exchange(other.timers_, nullptr)), key_(std::move(other.key_))
    {
    }
    Timer& operator=(Timer&& other) noexcept;
    ~Timer() { cancel(); }

    void cancel();

private:
    friend class Timers;
    using Key = std::pair<SteadyTime, std::uint64_t>;

    Timer(Timers& timers, Key key) : timers_(&timers), key_(std::move(key)) {}

    Timers* timers_ = nullptr;
    Key key_;
};

/// Must outlive its handles.
class Timers {
public:
    explicit Timers(Host& host) : host_(host) {}

    /// For measuring time between events; see Host::now for dates.
    SteadyTime now() const { return host_.steadyNow(); }

    [[nodiscard]] Timer after(Duration delay, std::function<void()> action);

    /// Runs what is due, earliest first. An action that throws is logged and does not hold up the others.
    void runDue();

private:
    friend class Timer;

    void askToBeWoken();

    Host& host_;
    std::map<Timer::Key, std::function<void()>> pending_;
    std::uint64_t started_ = 0;
    std::optional<SteadyTime> wakeAt_;
};

} // namespace kelvaro::server
