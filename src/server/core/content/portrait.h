// The profile pictures of the social stand-in.
#pragma once

#include <cstdint>
#include <string>

namespace kelvaro::server {

/// A PNG of a pale head and shoulders on a colour that `seed` picks.
std::string drawPortrait(std::uint64_t seed);

} // namespace kelvaro::server
