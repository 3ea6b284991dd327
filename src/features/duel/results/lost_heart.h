// The heart and its minus one, which show that a loss has cost a life.
#pragma once

#include "engine/display/group.h"

namespace kelvaro {
class LayoutFrame;
}

namespace kelvaro::duel {

/// It plays once from the moment it is made, and then removes itself.
class LostHeart : public Group {
public:
    static constexpr Millis growTime = 300ms;
    static constexpr Millis settleTime = 50ms;
    static constexpr Millis stayTime = 300ms;
    static constexpr Millis fallTime = 200ms;
    static constexpr Millis duration = 2 * (growTime + settleTime) + stayTime + fallTime;

    LostHeart(Stage& stage, const LayoutFrame& frame);
};

} // namespace kelvaro::duel
