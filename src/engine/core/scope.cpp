/*
 * Starts timed jobs on the event loop for a scope and steers them through handles. Each job
 * carries a weak token of its scope's lifetime, so cancelling the scope expires that token without
 * visiting the jobs. A handle holds its job weakly too, so its operations lock it first and do
 * nothing, or report false or 0, once the job is gone.
 */
#include "engine/core/scope.h"

#include "engine/core/event_loop.h"
#include "engine/core/job.h"

namespace kelvaro {

bool Task::isActive() const
{
    const auto job = job_.lock();
    return job && job->isActive();
}

void Task::cancel()
{
    if (const auto job = job_.lock())
        job->ended = true;
}

void Task::pause()
{
    if (const auto job = job_.lock(); job && job->isRunning())
        job->leftAtPause = remaining();
}

void Task::resume()
{
    // Taking the value out clears it, so a second resume changes nothing. With 300 ms left and the
    // clock at 1000, the job falls due at 1300.
    if (const auto job = job_.lock(); job && job->leftAtPause)
        job->due = job->clock->running() + *std::exchange(job->leftAtPause, std::nullopt);
}

Millis Task::remaining() const
{
    const auto job = job_.lock();
    if (!job || !job->isActive())
        return 0ms;
    return job->leftAtPause.value_or(std::max(0ms, job->due - job->clock->running()));
}

Task Scope::after(Millis delay, Callback callback)
{
    return loop_.start(delay,
                       {.kind = Job::Kind::Once, .owner = lifetime(), .callback = std::move(callback)});
}

Task Scope::every(Millis period, Callback callback)
{
    return loop_.start(period, {.kind = Job::Kind::Repeating,
                                .owner = lifetime(),
                                .length = period,
                                .callback = std::move(callback)});
}

Task Scope::eachFrame(Callback callback)
{
    return loop_.start(
        0ms, {.kind = Job::Kind::FrameListener, .owner = lifetime(), .callback = std::move(callback)});
}

Task Scope::animate(Millis time, std::function<void(double)> step, Callback done)
{
    return loop_.start(time, {.kind = Job::Kind::Animation,
                              .owner = lifetime(),
                              .length = time,
                              .callback = std::move(done),
                              .step = std::move(step)});
}

Lifetime Scope::lifetime()
{
    // Made on first use and again after cancel(); tokens given out earlier stay expired.
    if (!alive_)
        alive_ = std::make_shared<char>();
    return alive_;
}

} // namespace kelvaro
