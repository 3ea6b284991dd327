#include "features/training/training.h"

#include "ui/screen/screens.h"

namespace kelvaro::training {

void defineScreens(Screens& /*table*/) {}

} // namespace kelvaro::training
