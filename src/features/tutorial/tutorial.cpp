#include "features/tutorial/tutorial.h"

#include "ui/screen/screens.h"

namespace kelvaro::tutorial {

void defineScreens(Screens& /*table*/) {}

} // namespace kelvaro::tutorial
