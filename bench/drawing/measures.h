// The two groups of figures of this bench.
#pragma once

#include "support/figures.h"

namespace kelvaro::bench {

/// With this argument the bench opens an empty window, and reports its first frame as the game does.
inline constexpr const char* emptyWindowFlag = "--empty-window";

/// What a frame costs at 640 by 1136 pixels.
void measureFrames(Figures& figures);

/// How soon the real game shows its first frame, and what it uses while nothing happens.
void measureLaunch(Figures& figures);

} // namespace kelvaro::bench
