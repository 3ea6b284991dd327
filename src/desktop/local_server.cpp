#include "desktop/local_server.h"

#include "desktop/folders.h"

namespace kelvaro::desktop {

server::ServerOptions LocalServer::optionsFor(const Settings& settings, const std::string& assets)
{
    return {.dataFolder = userDataFolder("server"),
            .assetsFolder = assets,
            .channelKey = settings.PUSHER_KEY,
            .channelSecret = settings.PUSHER_SECRET,
            .premium = {.everyone = true},
            .socialStandIn = true};
}

void LocalServer::ensureRunning()
{
    if (server_)
        return;
    try {
        server_ = std::make_unique<server::Server>(options_);
    } catch (const server::AlreadyTaken&) {
        // Another game runs it. When that one quits, a refused connection leads here again.
    }
}

} // namespace kelvaro::desktop
