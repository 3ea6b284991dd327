/*
 * Runs the game's callbacks in frames. Posted events, timers, animations and frame listeners all
 * reach their handlers through `dispatch`, which catches standard exceptions and then runs the
 * steps that were deferred meanwhile. Jobs are shared records that stay in `jobs_` until the end
 * of a frame, so a callback may start or end jobs while the lists are being walked.
 */
#include "engine/core/event_loop.h"

#include "engine/core/job.h"

#include <algorithm>

namespace kelvaro {
namespace {

bool isTimer(const Job& job)
{
    return job.kind == Job::Kind::Once || job.kind == Job::Kind::Repeating;
}

} // namespace

void EventLoop::post(Callback event)
{
    posted_.push_back(std::move(event));
}

void EventLoop::defer(Callback step)
{
    deferred_.push_back(std::move(step));
}

void EventLoop::dispatch(const Callback& handler)
{
    activity_ = true;
    // A dispatch inside another leaves the deferred steps to the outermost one, so they wait until
    // the whole handler has returned.
    const bool nested = std::exchange(dispatching_, true);
    attempt(handler);
    if (nested)
        return;
    while (!deferred_.empty()) {
        // The list is moved out first, because a step may defer more and so change `deferred_`.
        // The outer loop picks those up in the next round.
        for (const auto& step : std::exchange(deferred_, {}))
            attempt(step);
    }
    dispatching_ = false;
}

void EventLoop::attempt(const Callback& handler) const
{
    try {
        if (handler)
            handler();
    } catch (const std::exception& error) {
        reportError(error.what());
    }
}

void EventLoop::runFrame()
{
    // Steps deferred outside any handler are still waiting here; an empty dispatch runs them
    // before the posted events.
    if (!deferred_.empty())
        dispatch({});
    for (const auto& event : std::exchange(posted_, {}))
        dispatch(event);

    // Jobs that these start wait for the next frame.
    const Millis now = clock_.running();
    // Callbacks may append jobs and make the vector reallocate. The loops below therefore use
    // indices up to this count, while pointers to the jobs themselves stay valid.
    const std::size_t count = jobs_.size();
    std::vector<Job*> dueTimers;
    for (const auto& job : jobs_) {
        if (isTimer(*job) && job->due <= now)
            dueTimers.push_back(job.get());
    }
    // Timers fire in the order they fell due, and those due at the same moment in the order they
    // were started.
    std::stable_sort(dueTimers.begin(), dueTimers.end(),
                     [](const Job* a, const Job* b) { return a->due < b->due; });
    for (Job* timer : dueTimers)
        fire(*timer, now);
    for (std::size_t i = 0; i < count; ++i) {
        if (Job& job = *jobs_[i]; job.kind == Job::Kind::Animation && job.isRunning())
            advance(job, now);
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (const Job& job = *jobs_[i]; job.kind == Job::Kind::FrameListener && job.isRunning())
            dispatch(job.callback);
    }
    std::erase_if(jobs_, [](const auto& job) { return !job->isActive(); });
}

void EventLoop::fire(Job& timer, Millis now)
{
    // A timer that fired earlier in this frame may have ended or paused this one.
    if (!timer.isRunning() || timer.due > now)
        return;
    timer.ended = timer.kind == Job::Kind::Once;
    // A repeating timer keeps its beat, but does not make up for beats missed while the game was suspended.
    timer.due += timer.length;
    // With a period of 100 and a timer due at 1000, firing at 1030 sets the next beat to 1100.
    // Firing at 1250 finds 1100 already past and sets 1350.
    if (timer.due <= now)
        timer.due = now + timer.length;
    dispatch(timer.callback);
}

void EventLoop::advance(Job& animation, Millis now)
{
    const Millis left = animation.due - now;
    // More time left than the whole duration means that the start delay is still running.
    if (left > animation.length)
        return;
    dispatch([&] {
        if (left > 0ms) {
            // With 50 ms left of 200 the step receives 0.75.
            animation.step(1 -
                           static_cast<double>(left.count()) / static_cast<double>(animation.length.count()));
            return;
        }
        // However late the last frame comes, the step receives exactly 1, and the animation
        // already counts as ended when its callback runs.
        animation.ended = true;
        animation.step(1);
        if (animation.callback)
            animation.callback();
    });
}

std::optional<Millis> EventLoop::nextDue() const
{
    const Millis now = clock_.running();
    if (!posted_.empty() || !deferred_.empty())
        return now;
    std::optional<Millis> next;
    for (const auto& job : jobs_) {
        // Animations and frame listeners want every frame, so they count as due now. Paused jobs
        // do not count, and with nothing running the result is empty.
        if (job->isRunning())
            next = std::min(next.value_or(Millis::max()), isTimer(*job) ? job->due : now);
    }
    return next;
}

void EventLoop::pauseAnimations()
{
    for (const auto& job : jobs_) {
        if (job->kind == Job::Kind::Animation)
            Task(job).pause();
    }
}

void EventLoop::resumeAnimations()
{
    for (const auto& job : jobs_) {
        if (job->kind == Job::Kind::Animation)
            Task(job).resume();
    }
}

void EventLoop::reportError(const std::string& what) const
{
    if (onError)
        onError(what);
}

std::size_t EventLoop::liveTasks() const
{
    return static_cast<std::size_t>(
        std::count_if(jobs_.begin(), jobs_.end(), [](const auto& job) { return job->isActive(); }));
}

Task EventLoop::start(Millis delay, Job job)
{
    job.clock = &clock_;
    // For an animation, `advance` takes `due` as the end, so the delay passed in must include the
    // duration.
    job.due = clock_.running() + delay;
    return Task(jobs_.emplace_back(std::make_shared<Job>(std::move(job))));
}

} // namespace kelvaro
