// What a duel between two of the world's players leaves in the books, as the games and the server each keep
// them, for the tests that hold one against the other.
#pragma once

#include "rig/world/world.h"
#include "rules/profile.h"
#include "rules/scoring.h"

#include <string>
#include <vector>

namespace kelvaro::rig {

/// Both reach the duel's screen: a friend duel that `first` challenges and `second` accepts, or a random one.
void startDuel(Player& first, Player& second, bool friendly);

/// All that the game and the server each work out for themselves, but for the clock.
std::string booksOf(UserProfile profile);

/// Wins, draws and losses against the one friend played, or nothing if none was.
std::vector<int> recordOf(const FriendStatsMap& records);

/// The record that one duel of that outcome adds.
std::vector<int> recordOf(DuelResult result);

/// The same as the first, as the server holds it for the player.
std::vector<int> serverRecordOf(World& world, const Player& player);

} // namespace kelvaro::rig
