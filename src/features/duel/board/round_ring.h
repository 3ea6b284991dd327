// A gauge that follows a round's ten seconds by itself, and winds back for the next round.
#pragma once

#include "ui/kit/gauge.h"

namespace kelvaro::duel {

class RoundRing : public Gauge {
public:
    using Gauge::Gauge;

    /// Fills with the clock, from empty.
    void startRound();
    /// Stays as it is drawn.
    void hold();
    /// Moves quickly to that time of the round, and stays there.
    void moveToTime(Millis time);
    void rewind();

private:
    void takeUpShownTime();
    void drive(Callback step);

    Task driver_;
};

} // namespace kelvaro::duel
