// The check box that offers to share a success on the social network, with its label.
#pragma once

#include "engine/widgets/check_box.h"

namespace kelvaro {
class LayoutFrame;
struct Services;
} // namespace kelvaro

namespace kelvaro::duel {

/// A change made through the label is remembered for later boxes; one made on the box itself is not.
class ShareBox : public Group {
public:
    /// Box and label are centred together on the frame, which has the box's size, a font size, "label_w" and
    /// the "margin" between the two.
    ShareBox(Stage& stage, Services& services, const LayoutFrame& frame);

    bool isOn() const { return switch_.isOn(); }

private:
    CheckBox& switch_;
};

} // namespace kelvaro::duel
