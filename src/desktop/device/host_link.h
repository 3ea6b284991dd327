// The two ways in which the parts of the desktop device speak up.
#pragma once

#include "engine/core/scope.h"

#include <string>

namespace kelvaro::desktop {

/// Queues an event for the game's next frame. Nothing reaches the game in any other way, so a suspended game
/// hears nothing.
using Post = std::function<void(Callback)>;

/// Prints a line on the console under --debug.
using Log = std::function<void(const std::string&)>;

} // namespace kelvaro::desktop
