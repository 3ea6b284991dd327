/*
 * Registers the tutorial's single screen under the name used to open it.
 */
#include "features/tutorial/screens.h"

#include "features/tutorial/tutorial.h"

namespace kelvaro::tutorial {

void defineScreens(Screens& table)
{
    table.define<TutorialScreen>(screens::tutorial);
}

} // namespace kelvaro::tutorial
