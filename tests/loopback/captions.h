// The photos' captions as baked for the server, for the tests that check which one a player is shown.
#pragma once

#include <map>
#include <string>

namespace kelvaro::server {

/// Each photo's captions, by id and then by language.
std::map<std::string, std::map<std::string, std::string>> bakedCaptions();

} // namespace kelvaro::server
