/*
 * Tries the possible receivers of the back key from front to back and stops at the first that
 * applies. On the two outermost screens the key leads to a question about quitting.
 */
#include "app/back_manager.h"

#include "engine/device/native_ui.h"
#include "ui/screen/screen.h"

namespace kelvaro::BackManager {
namespace {

void askWhetherToQuit(Game& game)
{
    // Button indexes count from 1 in the order listed, so NO is 1 and YES is 2. Any other index
    // leaves the game running.
    constexpr int yes = 2;
    game.alerts.showAlert(game.lifetime, {.message = game.texts.string("WANNA_QUIT"),
                                          .buttons = {{game.texts.string("NO")},
                                                      {game.texts.string("YES"), AlertButton::Colour::white}},
                                          .layout = Alert::Layout::horizontal,
                                          .onClosed = [&game](int index) {
                                              if (index == yes)
                                                  game.device.native.quit();
                                          }});
}

} // namespace

void handleBackKey(Game& game)
{
    // May be null, hence the checks before each use.
    Screen* screen = game.screens.current();
    if (game.deviceClass.isiOS || (screen != nullptr && screen->isTransiting()) ||
        game.lostConnection.isOnScreen())
        return;

    // An alert must be tested before a popup, and a popup before the screens, or the key would act
    // on something covered. On `screens::game` no branch applies and the key does nothing.
    if (game.alerts.isAlert())
        game.alerts.hideCurrentAd();
    else if (Modal* popup = game.popups.Current_MO_Ref.get())
        popup->handleBackKey();
    else if (game.screens.isCurrent(screens::co_connection) || game.screens.isCurrent(screens::home2))
        askWhetherToQuit(game);
    else if (screen != nullptr && !game.screens.isCurrent(screens::game))
        screen->handleBack();
}

} // namespace kelvaro::BackManager
