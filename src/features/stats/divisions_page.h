// The third statistics page: the share of all players that is in each division.
#pragma once

#include "engine/display/group.h"
#include "features/stats/figures.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::stats {

class DivisionsPage : public Group {
public:
    DivisionsPage(Stage& stage, const Game& game, const std::vector<DivisionRow>& rows, int ownDivision);
};

} // namespace kelvaro::stats
