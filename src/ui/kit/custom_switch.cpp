/*
 * Draws the switch as an ON background that fades over the OFF one, with a button as its knob. A
 * touch on the knob and the public setters both go through turn(), which drives show() with a
 * share from 0 to 1. The value changes at the end of the move, just before the listener is told.
 */
#include "ui/kit/custom_switch.h"

#include "services/layout.h"

namespace kelvaro {
namespace {

constexpr Millis changeTime = 200ms;

} // namespace

CustomSwitch::CustomSwitch(Stage& stage, const Layout& layout, Point position, bool value,
                           std::function<void(bool)> onChanged)
    : Group(stage, position), CBSwitchChanged(std::move(onChanged)), value_(value)
{
    const LayoutFrame background = layout.getFrame("bg_switch", "switches");
    const LayoutFrame knob = layout.getFrame("switch", "switches");
    resize(background.size());
    travel_ = knob.x;
    add<Image>("images/bg_switch_OFF.png", background);
    bgOn_ = add<Image>("images/bg_switch_ON.png", background);
    knob_ = add<Button>(knob, [this] { turn(!value_, Motion::Animated, Notify::Yes); });
    knob_->setPictures("images/switch.png");
    show(value ? 1 : 0);
}

void CustomSwitch::turn(bool on, Motion motion, Notify notify)
{
    // value_ is still the old one during a slide, so the first test alone would let a second
    // change start.
    if (on == value_ || isMoving())
        return;
    // Turning off runs the same path backwards: a share of 0.25 shows the switch 0.75 on.
    const auto step = [this, on](double share) { show(on ? share : 1 - share); };
    const auto finish = [this, on, notify] {
        value_ = on;
        // The call goes through a copy, so the listener may replace or clear CBSwitchChanged while
        // it runs.
        if (const auto handler = CBSwitchChanged; handler && notify == Notify::Yes)
            handler(on);
    };
    if (motion == Motion::Animated) {
        slide_ = scope().animate(changeTime, step, finish);
    } else {
        step(1);
        finish();
    }
}

void CustomSwitch::show(double shareOn)
{
    // The knob's x in the layout is its distance from the centre: shares of 0, 0.5 and 1 put it at
    // -travel_, 0 and travel_.
    knob_->x = travel_ * (2 * shareOn - 1);
    bgOn_->alpha = shareOn;
}

} // namespace kelvaro
