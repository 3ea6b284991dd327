/*
 * Registers the statistics and gallery screen classes in the screen table under their screen keys.
 */
#include "features/stats/screens.h"

#include "features/stats/gallery.h"
#include "features/stats/stats.h"

namespace kelvaro::stats {

void defineScreens(Screens& table)
{
    table.define<StatsScreen>(screens::stats);
    table.define<GalleryScreen>(screens::gallery);
}

} // namespace kelvaro::stats
