// The side menu's switch between appearing online and busy.
#pragma once

#include "engine/widgets/button.h"
#include "services/layout.h"

namespace kelvaro {
class Label;
struct Game;
} // namespace kelvaro

namespace kelvaro::account {

class OnlineSwitch : public Button {
public:
    OnlineSwitch(Stage& stage, Game& game, const LayoutFrame& frame);

    /// Jumps to the stored state, unless a change is under way.
    void showStoredState();

private:
    void flip();
    void send(bool online);
    void dress(bool online);
    double endFor(bool online) const { return (online ? -width : width) / 4; }

    Game& game_;
    Group& knob_;
    Image& knobPicture_;
    Label& label_;
    bool isChanging_ = false;
};

} // namespace kelvaro::account
