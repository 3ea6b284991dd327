#include "features/stats/screens.h"

#include "features/stats/stats.h"

namespace kelvaro::stats {

void defineScreens(Screens& table)
{
    table.define<StatsScreen>(screens::stats);
}

} // namespace kelvaro::stats
