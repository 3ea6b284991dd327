#include "app/error_listener.h"

#include "engine/core/event_loop.h"
#include "ui/game.h"

namespace kelvaro {

ErrorListener::ErrorListener(Game& game)
    : game_(game), scope_(game.device.loop),
      hostListener_(
          std::exchange(game.device.loop.onError, [this](const std::string& what) { handle(what); }))
{
}

ErrorListener::~ErrorListener()
{
    game_.device.loop.onError = std::move(hostListener_);
}

void ErrorListener::handle(const std::string& what)
{
    if (hostListener_)
        hostListener_(what);
    // Each text shows once: an error that recurs with every frame, or with every alert, would bury the game.
    if (!game_.settings.debug || !shown_.insert(what).second)
        return;
    // The error may have come in the middle of building or drawing the stage.
    game_.device.loop.post(scope_.guard([this, what] { game_.alerts.showAlert("", what); }));
}

} // namespace kelvaro
