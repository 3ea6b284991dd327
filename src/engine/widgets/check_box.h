// A box that a tap ticks and unticks.
#pragma once

#include "engine/widgets/button.h"

namespace kelvaro {

class CheckBox : public Button {
public:
    /// The sheet's left half shows it off and its right half on. It starts off.
    CheckBox(Stage& stage, const File& sheet, const Box& box, std::function<void(bool on)> onChange = {});

    /// The player turned it; setOn does not call this.
    std::function<void(bool on)> onChange;

    bool isOn() const { return on_; }
    void setOn(bool on);

private:
    Image& look_;
    bool on_ = false;
};

} // namespace kelvaro
