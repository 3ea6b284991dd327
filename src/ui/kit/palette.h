// The colours of the game's look.
#pragma once

#include "engine/core/geometry.h"

namespace kelvaro {

/// The grey level of dark texts in fields and on cards.
inline constexpr double BLACK_COLOR = 0.2;

namespace palette {

inline constexpr Color white{};
inline constexpr Color black = Color::grey(0);
inline constexpr Color clear = white.withAlpha(0);
inline constexpr Color quiet = Color::hex(0xBFE0FA);
inline constexpr Color ink = Color::grey(BLACK_COLOR);
inline constexpr Color navy = Color::hex(0x0A2A52);
inline constexpr Color panel = Color::hex(0x06203F).withAlpha(0.5);
inline constexpr Color well = Color::hex(0x04162E).withAlpha(0.7);
inline constexpr Color blue = Color::hex(0x2B9BE8);
inline constexpr Color green = Color::hex(0x4CB944);
inline constexpr Color red = Color::hex(0xFF5A58);
inline constexpr Color amber = Color::hex(0xFFB627);

} // namespace palette
} // namespace kelvaro
