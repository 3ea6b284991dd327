/*
 * Turns reachability reports into calls on the current screen, the overlay and the presence
 * connection.
 */
#include "app/connection_watch.h"

#include "ui/screen/screen.h"
#include "ui/session.h"

namespace kelvaro {

ConnectionWatch::ConnectionWatch(Game& game) : game_(game), REACH_(game.device, game.settings.probeUrl) {}

void ConnectionWatch::start()
{
    REACH_.startNotifier([this](bool isReachable) { isReachable ? handleReachable() : handleUnreachable(); });
}

void ConnectionWatch::handleUnreachable()
{
    // Without a session token, losing the network neither informs the screen nor raises the
    // overlay.
    if (!hasSessionToken(game_))
        return;
    if (Screen* screen = game_.screens.current())
        screen->handleLostConnexion();
    game_.lostConnection.show();
}

void ConnectionWatch::handleReachable()
{
    PHPusher& presence = game_.PHManager;
    // With presence in state `None` there is nothing to resume, so the overlay goes and the screen
    // is not told.
    if (presence.getState() == PHPusher::State::None) {
        game_.lostConnection.hide();
        return;
    }
    if (Screen* screen = game_.screens.current())
        screen->handleResumeConnexion();
    // When a new connection has to be started, the overlay stays up for now.
    if (presence.isUpOrComing())
        game_.lostConnection.hide();
    else if (!game_.screens.isOnSignInScreen() && hasSessionToken(game_))
        presence.connect();
}

} // namespace kelvaro
