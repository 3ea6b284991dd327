// A sideways row of items whose chosen one stands in the middle.
#pragma once

#include "engine/widgets/scroll_view.h"
#include "services/layout.h"

namespace kelvaro::account {

class ChoiceStrip : public ScrollView {
public:
    /// Fills an item, whose origin is its centre.
    using ItemBuilder = std::function<void(Group& item, int pos)>;
    enum class Others { Dimmed, Plain };

    /// The frame holds its place "bg", the size of an "item" and the "space" on each side of one.
    ChoiceStrip(Stage& stage, const LayoutFrame& frame, Others others, std::function<void(int pos)> onChosen);

    void fill(int count, const ItemBuilder& builder);
    /// Brings the item to the middle and reports it. A position outside the strip does nothing.
    void goToPos(int pos, Millis time = 0ms);

private:
    void chooseByTouch(const Touch& touch);

    const double pitch_;
    const Others others_;
    std::function<void(int pos)> onChosen_;
    std::vector<Group*> elements_;
};

} // namespace kelvaro::account
