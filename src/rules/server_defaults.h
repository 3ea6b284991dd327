// What a game and a server agree on when neither has been told otherwise.
#pragma once

#include <cstdint>
#include <string_view>

namespace kelvaro {

inline constexpr std::uint16_t defaultServerPort = 47615;
inline constexpr std::string_view defaultChannelKey = "4b1e7a90c3d25f68e01a";

/// Ships in every game, so a signature made with it proves nothing about who is subscribing.
inline constexpr std::string_view defaultChannelSecret = "9d06f3b27c48a15e6b3c";

} // namespace kelvaro
