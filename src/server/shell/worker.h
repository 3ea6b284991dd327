// A thread that runs slow jobs one after the other.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace kelvaro::server {

/// Destroying a worker waits for the job under way and drops the others.
class Worker {
public:
    /// `job` must not throw.
    void add(std::function<void()> job);

private:
    void run(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::deque<std::function<void()>> jobs_;
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

} // namespace kelvaro::server
