/*
 * Draws the training clock and times the round with two separate tasks, one for the displayed
 * seconds and one for the time-out. The game screen calls start, then stop, and rewind before the
 * next start.
 */
#include "features/training/round_timer.h"

#include "rules/constants.h"
#include "ui/kit/palette.h"

namespace kelvaro::training {

RoundTimer::RoundTimer(Stage& stage, const LayoutFrame& frame) : Group(stage, frame.position())
{
    add<Image>("images/training/step2/mini_timer.png", Box{0, 0, frame["back_r"], frame["back_r"]});
    add<Image>("images/training/step2/mini_timer_green_circle.png", Box{0, 0, frame["r"], frame["r"]});
    gauge_ = add<duel::RoundRing>(Point{}, frame["r"] / 2,
                                  GaugeLook{"images/training/step2/mini_timer_white_circle.png",
                                            "images/training/step2/mini_timer_white_circle_half.png",
                                            "images/training/step2/mini_timer_white_circle_quarter.png"});
    lb_timer_ = add<Text>("", TextStyle{.size = frame.font, .color = palette::navy});
    show(TIME_ROUND);
}

void RoundTimer::start(Scope& owner, Callback onTimeOut)
{
    gauge_->startRound();
    // The callback keeps its own count, which begins afresh with each start. In a round of 10
    // seconds the first tick shows 9.
    update_timer_ = owner.every(1s, [this, left = TIME_ROUND]() mutable { show(--left); });
    ten_seconds_ = owner.after(TIME_ROUND, std::move(onTimeOut));
}

Millis RoundTimer::stop()
{
    // Read before the task is cancelled, while it still has a remaining time. With 6.5 of 10
    // seconds left, the result is 3.5 seconds.
    const Millis left = ten_seconds_.remaining();
    ten_seconds_.cancel();
    update_timer_.cancel();
    gauge_->hold();
    return TIME_ROUND - left;
}

void RoundTimer::rewind()
{
    gauge_->rewind();
    show(TIME_ROUND);
}

void RoundTimer::show(std::chrono::seconds left)
{
    lb_timer_->text = std::to_string(left.count());
}

} // namespace kelvaro::training
