#include "features/signin/signin.h"

#include "ui/screen/screens.h"

namespace kelvaro::signin {

void defineScreens(Screens& /*table*/) {}

} // namespace kelvaro::signin
