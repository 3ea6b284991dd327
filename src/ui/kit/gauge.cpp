/*
 * Shows a share of a duration as a pie: run, specialRun and setPosition change currentTime, and
 * drawPosition turns its ratio to duration_ into a polygon with the matching picture. run takes
 * the time from the event loop's clock, while specialRun adds a step per call. stoppedTime_ holds
 * the moment of a pause, and while it is set both leave currentTime as it is.
 */
#include "ui/kit/gauge.h"

#include "engine/core/event_loop.h"
#include "engine/display/stage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace kelvaro {
namespace {

constexpr double fullGaugeSeconds = 10;

} // namespace

Gauge::Gauge(Stage& stage, Point centre, double radius, const GaugeLook& look)
    : Group(stage, centre), radius_(radius), whole_(stage.picture(look.filename)),
      half_(stage.picture(look.halfFilename)), quarter_(stage.picture(look.quarterFilename)),
      polygon_(add<Polygon>(std::vector<Point>()))
{
    polygon_.xScale = look.invX;
    polygon_.yScale = look.invY;
}

void Gauge::start(double duration)
{
    duration_ = duration;
    startedMoment_ = now();
    stoppedTime_.reset();
    running = true;
}

void Gauge::pause()
{
    // A second pause keeps the moment of the first.
    stoppedTime_ = stoppedTime_.value_or(now());
}

void Gauge::resume()
{
    // The start moves forward by the length of the pause: started at 100, paused at 103 and
    // resumed at 108, it becomes 105, and the gauge goes on from 3.
    if (const auto since = std::exchange(stoppedTime_, std::nullopt))
        startedMoment_ += now() - *since;
}

void Gauge::stop()
{
    running = false;
    stoppedTime_.reset();
    startedMoment_ = currentTime = 0;
}

void Gauge::die()
{
    stop();
    drawPosition();
}

void Gauge::run()
{
    if (!running)
        return;
    if (!stoppedTime_)
        currentTime = now() - startedMoment_;
    if (currentTime <= duration_)
        drawPosition();
    else
        stop();
}

double Gauge::getSpecialSpeed(double seconds)
{
    if (currentTime == 0)
        currentTime = duration_ = fullGaugeSeconds;
    // Negative, because specialRun adds it: 6 seconds emptied in 2, at 60 frames per second, give
    // -0.05 a frame.
    return -currentTime / (seconds * framesPerSecond);
}

void Gauge::specialRun(double step, double target)
{
    if (!running)
        return;
    // Limited to the target itself, so that the exact comparison below is sure to be met.
    if (!stoppedTime_)
        currentTime = step > 0 ? std::min(currentTime + step, target) : std::max(currentTime + step, target);
    drawPosition();
    if (currentTime == target)
        stop();
}

void Gauge::setPosition(double time)
{
    if (currentTime > duration_)
        return;
    currentTime = time;
    drawPosition();
}

double Gauge::now() const
{
    return std::chrono::duration<double>(stage().loop().clock().running()).count();
}

// The sector is widened to the corners of the square around it, so that its bounding box is always the
// quarter, half or whole square that the texture was made for.
void Gauge::drawPosition()
{
    shownShare_ = duration_ > 0 ? std::clamp(currentTime / duration_, 0.0, 1.0) : 0;
    polygon_.corners.clear();
    if (shownShare_ == 0)
        return;
    const double r = radius_;
    const double angle = 2 * std::numbers::pi * shownShare_;
    const std::array<Point, 4> corners{{{r, -r}, {r, r}, {-r, r}, {-r, -r}}};
    // A share of 0.3 gives ceil(1.2) = 2 quarters: the outline runs from the centre to the top,
    // through the two right corners, and ends at 108 degrees, under the half picture.
    const auto quarters = static_cast<std::size_t>(std::ceil(4 * shownShare_));
    polygon_.corners = {{0, 0}, {0, -r}};
    for (std::size_t i = 0; i < quarters; ++i)
        polygon_.corners.push_back(corners.at(i));
    polygon_.corners.push_back({r * std::sin(angle), -r * std::cos(angle)});
    polygon_.texture = quarters == 1 ? quarter_ : quarters == 2 ? half_ : whole_;
}

} // namespace kelvaro
