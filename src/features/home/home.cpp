/*
 * Registers HomeScreen in the screen table under the home2 entry.
 */
#include "features/home/home.h"

#include "features/home/home2.h"

namespace kelvaro::home {

void defineScreens(Screens& table)
{
    table.define<HomeScreen>(screens::home2);
}

} // namespace kelvaro::home
