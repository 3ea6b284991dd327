// Bends the duel that the server creates for a player, on its way to them.
#pragma once

#include "rig/world/player.h"

namespace kelvaro::rig {

/// Passes every "game_created" that reaches the player through `edit`.
void editCreatedDuels(Player& player, std::function<void(GameCreated&)> edit);

/// Gives the player's duels real questions of that category, whichever the server draws.
void forceCategory(Player& player, Category category);

} // namespace kelvaro::rig
