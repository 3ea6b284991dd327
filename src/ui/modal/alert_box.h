// One alert of the queue: its dim, its card and its way on and off the screen.
#pragma once

#include "engine/display/group.h"
#include "ui/modal/custom_alert_view.h"

namespace kelvaro {

class AlertBox : public Group {
public:
    /// Built hidden. `onGone` comes when it has hidden and removed itself.
    AlertBox(Stage& stage, Game& game, const Alert& alert, Callback onGone);

    std::function<void(const AlertEvent&)> listener;

    /// Each acts only once, and hide only after show.
    void show();
    void hide(int index);

    /// Lets the screen below bring its native controls back.
    void releaseScreen();

private:
    enum class State { Queued, OnScreen, Hiding };

    /// Each adds its part below `top` and returns the new bottom.
    double addText(const std::string& text, std::string_view frameName, double top);
    double addButtons(const Alert& alert, double top);
    void tell(const AlertEvent& event);

    Game& game_;
    Callback onGone_;
    DisplayObject& bg_;
    Group& card_;
    Group& content_;
    State state_ = State::Queued;
};

} // namespace kelvaro
