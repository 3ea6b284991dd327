#include "features/account/account.h"

#include "ui/screen/screens.h"

namespace kelvaro::account {

void defineScreens(Screens& /*table*/) {}

} // namespace kelvaro::account
