/*
 * Moves a gauge through one task per frame: a movement hands its step to drive, which replaces the
 * task before it, so two movements never compete.
 */
#include "features/duel/board/round_ring.h"

#include "rules/constants.h"

namespace kelvaro::duel {
namespace {

using Seconds = std::chrono::duration<double>;

constexpr double roundSeconds = Seconds(TIME_ROUND).count();
constexpr double rewindSeconds = 0.4;
constexpr int moveFrames = 9;

} // namespace

void RoundRing::startRound()
{
    start(roundSeconds);
    drive([this] { run(); });
}

void RoundRing::hold()
{
    driver_.cancel();
    stop();
}

void RoundRing::moveToTime(Millis time)
{
    takeUpShownTime();
    const double goal = Seconds(time).count();
    // Nine equal steps whatever the distance: from 2 to 6.5 seconds each is 0.5, and going back
    // they are negative.
    drive([this, goal, step = (goal - currentTime) / moveFrames] { specialRun(step, goal); });
}

void RoundRing::rewind()
{
    if (shownShare() == 0)
        return;
    takeUpShownTime();
    drive([this, step = getSpecialSpeed(rewindSeconds)] { specialRun(step); });
}

// Turns the drawn share into seconds, so a movement starts from what is seen.
void RoundRing::takeUpShownTime()
{
    running = true;
    currentTime = shownShare() * roundSeconds;
}

void RoundRing::drive(Callback step)
{
    driver_.cancel();
    driver_ = scope().eachFrame([this, step = std::move(step)] {
        step();
        if (!running)
            driver_.cancel();
    });
}

} // namespace kelvaro::duel
