/*
 * Passes jobs from calling threads to one low-priority thread, which sleeps until a job or a stop
 * request arrives.
 */
#include "server/shell/worker.h"

#include <sys/resource.h>
#include <unistd.h>

namespace kelvaro::server {

void Worker::add(std::function<void()> job)
{
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    added_.notify_one();
}

void Worker::run(const std::stop_token& stop)
{
    // When processors are short, relaying answers comes first.
    constexpr int niceness = 5;
    setpriority(PRIO_PROCESS, gettid(), niceness);

    std::unique_lock lock(mutex_);
    // The wait also returns true on a stop with jobs left, hence the second test.
    while (added_.wait(lock, stop, [this] { return !jobs_.empty(); }) && !stop.stop_requested()) {
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked so that `add` need not wait for the job.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace kelvaro::server
