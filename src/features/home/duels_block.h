// The home screen's list of the season's duels, under the season's record.
#pragma once

#include "rules/profile.h"
#include "ui/kit/titled_panel.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::home {

class DuelsBlock : public TitledPanel {
public:
    /// `onRowTapped` gets the duel's position, 1 for the newest.
    DuelsBlock(Stage& stage, Game& game, std::function<void(int)> onRowTapped);

    /// Rebuilds the rows, and takes the height that they need.
    void updatePreviousGames(const UserProfile& profile);

private:
    Game& game_;
    std::function<void(int)> onRowTapped_;
    Label& record_;
    Group& rows_;
};

} // namespace kelvaro::home
