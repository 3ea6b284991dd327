// The settings of the build: addresses, keys and account ids. The host's flags override them.
#pragma once

#include "rules/server_defaults.h"

#include <string>

namespace kelvaro {

/// Every address carries its scheme and port. Bases have no trailing slash.
struct Settings {
    /// With every address pointing at one companion server.
    explicit Settings(const std::string& server = "http://127.0.0.1:" + std::to_string(defaultServerPort));

    std::string BASE_URL;
    std::string GAME_URL;
    /// A ws or wss base.
    std::string channelsUrl;
    std::string fileHost;
    std::string probeUrl;
    std::string abTestingUrl;
    std::string socialUrl;
    /// Where the pages that shared stories link to are.
    std::string objectHost;
    std::string helpUrl;
    std::string aboutUrl;
    std::string termsUrl;
    std::string privacyUrl;
    std::string creditsUrl;
    std::string appleStoreUrl;
    std::string androidStoreUrl;
    std::string suggestionsMail = "questions@kelvaro.example";

    std::string PUSHER_APP_ID = "kelvaro";
    std::string PUSHER_KEY{defaultChannelKey};
    std::string PUSHER_SECRET{defaultChannelSecret};

    std::string socialAppId = "kelvaro";
    std::string socialNamespace = "kelvaro";
    std::string abProjectKey = "kelvaro";
    std::string advertUnitId;
    std::string analyticsGameKey = std::string(32, '0');
    std::string analyticsSecretKey = std::string(40, '0');

    /// Logs to the console, and shows unhandled errors in an alert.
    bool debug = false;
};

} // namespace kelvaro
