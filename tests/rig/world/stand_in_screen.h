// A screen with nothing on it, to stand in for one that a test only passes through.
#pragma once

#include "ui/screen/screen.h"

namespace kelvaro::rig {

class StandInScreen : public Screen {
public:
    StandInScreen(Stage& stage, Game& game)
        : Screen(stage, game, game.screens.currentName(), Placement::Whole)
    {
    }
};

} // namespace kelvaro::rig
