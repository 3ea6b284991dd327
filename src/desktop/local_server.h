// The server that the games on this machine share, run by whichever of them finds none.
#pragma once

#include "server/shell/server.h"
#include "services/settings.h"

namespace kelvaro::desktop {

class LocalServer {
public:
    /// For a household: the premium right for all, the social stand-in, and state in the user's data folder.
    static server::ServerOptions optionsFor(const Settings& settings, const std::string& assets);

    explicit LocalServer(server::ServerOptions options) : options_(std::move(options)) {}

    /// Starts the server here unless it runs here or elsewhere already. Throws when it cannot be started.
    void ensureRunning();

private:
    server::ServerOptions options_;
    std::unique_ptr<server::Server> server_;
};

} // namespace kelvaro::desktop
