#include "features/stats/stats.h"

#include "ui/screen/screens.h"

namespace kelvaro::stats {

void defineScreens(Screens& /*table*/) {}

} // namespace kelvaro::stats
