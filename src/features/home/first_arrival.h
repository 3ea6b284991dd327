// What is prepared when a player reaches the home screen after start-up or after signing in.
#pragma once

namespace kelvaro {
struct Game;
}

namespace kelvaro::home {

/// Whether the current screen was reached from one of the sign-in screens.
bool comesFromSignIn(const Game& game);

/// Empties the temporary folder, asks for the message count and makes the side menu or the navigation bar.
void setUpMenus(Game& game);

/// Asks for the head-to-head records, which stay empty unless they arrive.
void fetchFriendsStats(Game& game);

} // namespace kelvaro::home
