// Steps and scenery for the statistics pages.
#pragma once

#include "rig/world/world.h"

namespace kelvaro::rig {

/// From the home screen.
Player& openStats(Player& player);

enum class Turn { Onwards, Back };
/// Swipes, and waits for the page to come to rest and load.
Player& turnPage(Player& player, Turn turn);

/// Makes that many accounts with scores across all divisions; every third is the player's friend.
void fillLadder(World& world, const Player& player, int count);

} // namespace kelvaro::rig
