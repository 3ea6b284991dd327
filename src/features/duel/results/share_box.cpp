/*
 * Pairs a check box with a label that toggles it as well, and centres the two as one block once
 * the label's width is known.
 */
#include "features/duel/results/share_box.h"

#include "services/services.h"
#include "ui/kit/label.h"

namespace kelvaro::duel {

ShareBox::ShareBox(Stage& stage, Services& services, const LayoutFrame& frame)
    : Group(stage, frame.position()),
      switch_(add<CheckBox>("images/share_facebook/check_shareonfb.png", frame.at({})))
{
    switch_.id = "share_box";
    switch_.setOn(services.sharing.getDefaultCheck());

    // The switch flips first, so that `isOn()` already gives the new state when it is stored.
    auto& labelArea = add<Button>(Box{}, [this, &sharing = services.sharing] {
        switch_.setOn(!isOn());
        sharing.setLastCheck(isOn() ? ShareManager::Box::Ticked : ShareManager::Box::Unticked);
    });
    const auto& label = labelArea.add<Label>(services.texts.string("SHARE_FACEBOOK"),
                                             Box{0, 0, frame["label_w"]}, LabelStyle{.size = frame.font});
    labelArea.setTouchArea({0, 0, label.size().w, Button::smallestTouch});
    // With a box 30 wide, margin 10 and label 100, the label sits at 20 and the box at -55:
    // together they span -70 to 70.
    labelArea.x = (frame.w + frame["margin"]) / 2;
    switch_.x = -(label.size().w + frame["margin"]) / 2;
}

} // namespace kelvaro::duel
