#include "features/home/home.h"

#include "ui/screen/screens.h"

namespace kelvaro::home {

void defineScreens(Screens& /*table*/) {}

} // namespace kelvaro::home
