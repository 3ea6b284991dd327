// Asks now and then, after a duel, for a rating in the store.
#pragma once

#include "engine/device/files.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::home {

enum class Occasion { afterDuel, afterSeason };

/// Counts one more return from a duel, and says whether the prompt is due: from the first win on until it has
/// been answered, then again after some duels or a season if the answer was "later".
bool isRatingDue(Files& files, int nbWins, Occasion occasion);

void showRatingPrompt(Game& game, int nbWins);

} // namespace kelvaro::home
