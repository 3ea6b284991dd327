#include "features/lives/lives.h"

#include "ui/screen/screens.h"

namespace kelvaro::lives {

void defineScreens(Screens& /*table*/) {}

} // namespace kelvaro::lives
