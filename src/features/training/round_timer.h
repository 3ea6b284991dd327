// The small clock in the training game's top bar, which also keeps the round's time.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "features/duel/board/round_ring.h"
#include "services/layout.h"

namespace kelvaro::training {

class RoundTimer : public Group {
public:
    RoundTimer(Stage& stage, const LayoutFrame& frame);

    /// Counts a round down, for as long as `owner` lasts.
    void start(Scope& owner, Callback onTimeOut);
    /// Freezes the clock and gives the time that the round has taken.
    Millis stop();
    /// Winds back for the next round.
    void rewind();

private:
    void show(std::chrono::seconds left);

    Ref<duel::RoundRing> gauge_;
    Ref<Text> lb_timer_;
    Task ten_seconds_;
    Task update_timer_;
};

} // namespace kelvaro::training
