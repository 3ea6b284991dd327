// The on/off switch: a knob that slides over a background.
#pragma once

#include "engine/widgets/button.h"

namespace kelvaro {

class Layout;

class CustomSwitch : public Group {
public:
    enum class Motion { Animated, AtOnce };
    enum class Notify { Yes, No };

    /// Centred on the position. Its width and height are those of its background.
    CustomSwitch(Stage& stage, const Layout& layout, Point position, bool value,
                 std::function<void(bool value)> onChanged = {});

    /// Called when a change has ended.
    std::function<void(bool value)> CBSwitchChanged;

    /// It changes only when the knob has arrived.
    bool value() const { return value_; }
    bool isMoving() const { return slide_.isActive(); }

    /// Both are ignored while the knob is moving.
    void setOn(Motion motion = Motion::Animated, Notify notify = Notify::Yes) { turn(true, motion, notify); }
    void setOff(Motion motion = Motion::Animated, Notify notify = Notify::Yes)
    {
        turn(false, motion, notify);
    }

    /// The only part that takes touches.
    Button& knob() const { return *knob_; }

private:
    void turn(bool on, Motion motion, Notify notify);
    void show(double shareOn);

    Ref<Image> bgOn_;
    Ref<Button> knob_;
    double travel_ = 0;
    bool value_;
    Task slide_;
};

} // namespace kelvaro
