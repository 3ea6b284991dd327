// The overlay that blocks the whole game while the connection is lost.
#pragma once

#include "engine/display/group.h"

namespace kelvaro {

struct Game;

class LostConnectionAlertView : public Group {
public:
    /// Built hidden.
    LostConnectionAlertView(Stage& stage, Game& game);

    /// The screen below is told once per loss, however often these are called. A show cancels a hide.
    void show();
    void hide();

    /// From the start of its show to the end of its hide.
    bool isOnScreen() const { return isVisible; }

private:
    Game& game_;
    DisplayObject& bgAlpha_;
    Group& popup_;
    bool isLost_ = false;
};

} // namespace kelvaro
