// The small flag of a country.
#pragma once

#include "engine/display/graphics.h"

#include <string_view>

namespace kelvaro {

struct Game;

/// Null for a country without a flag.
PicturePtr flagOf(const Game& game, std::string_view country);

} // namespace kelvaro
