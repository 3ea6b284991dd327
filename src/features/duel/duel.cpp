#include "features/duel/duel.h"

#include "ui/screen/screens.h"

namespace kelvaro::duel {

void defineScreens(Screens& /*table*/) {}

} // namespace kelvaro::duel
