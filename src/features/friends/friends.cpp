#include "features/friends/friends.h"

#include "ui/screen/screens.h"

namespace kelvaro::friends {

void defineScreens(Screens& /*table*/) {}

} // namespace kelvaro::friends
