// The popup that stands between a promoted player and the next duel, until friends help or the wait is over.
#pragma once

#include "ui/modal/popup.h"

namespace kelvaro::lives {

/// It shows the stored profile as it is when the popup opens; nothing in it ticks.
class MODivisionLocked : public Popup {
public:
    MODivisionLocked(Stage& stage, Game& game, PopupListener listener = {});

private:
    void addHelpers(const LayoutFrame& frames, int nbHelpNeeded);
    void askForHelp();
};

} // namespace kelvaro::lives
