/*
 * Derives the addresses from one server base by appending fixed paths; the two store links copy
 * `aboutUrl`, which therefore has to be declared before them.
 */
#include "services/settings.h"

namespace kelvaro {

// Only the first four characters are replaced for the channels, so "http" becomes "ws" and "https"
// becomes "wss".
Settings::Settings(const std::string& server)
    : BASE_URL(server), GAME_URL(server),
      channelsUrl(server.starts_with("http") ? "ws" + server.substr(4) : server), fileHost(server),
      probeUrl(server + "/probe"), abTestingUrl(server + "/abtesting/www/web"), socialUrl(server + "/social"),
      objectHost(server), helpUrl(server + "/help"), aboutUrl(server + "/about"),
      termsUrl(server + "/about/useterms"), privacyUrl(server + "/about/confidentiality"),
      creditsUrl(server + "/about/credits"), appleStoreUrl(aboutUrl), androidStoreUrl(aboutUrl)
{
}

} // namespace kelvaro
