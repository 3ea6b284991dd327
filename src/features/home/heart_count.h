// The lives counter of the home screen's top bar, which also runs the countdown to the next life.
#pragma once

#include "engine/display/group.h"
#include "ui/kit/label.h"

namespace kelvaro {
class NSUserDefault;
}

namespace kelvaro::home {

/// It keeps no count of its own: every step starts from the stored profile, which a duel, the inbox or the
/// server may have changed since the step before. It ticks for as long as it exists, shown or not.
class HeartCount : public Group {
public:
    HeartCount(Stage& stage, NSUserDefault& store, const LayoutFrame& heart_frame,
               const LayoutFrame& label_frame);

    /// Shows the stored lives and countdown.
    void refresh();

    /// Writes the lives and the whole seconds left to disk.
    void saveState();

private:
    void runTimer();

    NSUserDefault& store_;
    const LayoutFrame heart_frame_;
    Group& heart_grp_;
    Label& count_lb_;
    Label& timer_lb_;
    Label& overflow_lb_;
};

} // namespace kelvaro::home
