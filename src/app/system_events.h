// What the game does when the system puts it aside, brings it back or ends it.
#pragma once

namespace kelvaro {

struct Game;

/// Saves what must last, tells the opponent of a duel, and closes both connections.
void handleSuspend(Game& game);

/// Gives up any duel, search or lobby, and connects again.
void handleResume(Game& game);

void handleExit(Game& game);

} // namespace kelvaro
