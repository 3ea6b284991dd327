/*
 * Schedules the call in the screen's own scope, so that the captured pointer is not used after the
 * screen is gone.
 */
#include "ui/modal/modal.h"

#include "ui/screen/screen.h"

namespace kelvaro {

void tellCurrentScreen(Game& game, PopupChange change, Millis delay)
{
    if (Screen* screen = game.screens.current())
        screen->scope().after(delay, [screen, change] { screen->handlePopupEvent(change); });
}

} // namespace kelvaro
