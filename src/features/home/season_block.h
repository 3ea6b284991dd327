// The home screen's first block: the division, the games to go and the season bar.
#pragma once

#include "features/duel/progress_bar2.h"
#include "rules/profile.h"
#include "ui/kit/titled_panel.h"

namespace kelvaro::home {

class SeasonBlock : public TitledPanel {
public:
    SeasonBlock(Stage& stage, Services& services);

    /// The bar takes `time` to move.
    void updateProfilInfos(const UserStatistics& statistics, Millis time);

private:
    Services& services_;
    duel::SeasonBar& progress_;
    Ref<Label> gamesToGo_;
};

} // namespace kelvaro::home
