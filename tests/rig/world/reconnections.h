// The ways in which a game's presence connection is made again, and the pings that keep one open, for the
// tests that a player stays in touch through each of them.
#pragma once

#include "rig/world/world.h"

#include <string>
#include <utility>
#include <vector>

namespace kelvaro::rig {

/// By name, each way of ending the player's presence connection so that the game makes it again: a pong that
/// never comes, "client_not_connected" in answer to a request, "client_already_connected" on the game's own
/// channel, and a restart of the server.
std::vector<std::pair<std::string, Callback>> waysOfReconnecting(World& world, Player& player);

/// The pings that the player's game has sent on all its connections so far.
std::size_t pingsSent(const Player& player);

} // namespace kelvaro::rig
