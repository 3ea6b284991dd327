// The signed-in player's session: connecting it, and ending it.
#pragma once

namespace kelvaro {

struct Game;

/// An empty token counts as none.
bool hasSessionToken(const Game& game);

/// Hands the stored token to the server client and joins the player's presence channel, on which "USER_INFO"
/// then arrives. A connection that is up or coming is left alone.
void connectSession(Game& game);

/// Closes the presence connection without the overlay and the reconnection that any other close brings.
void closePresenceForGood(Game& game);

/// Closes the native alert that matchmaking left open, if any.
void closeNativeAlert(Game& game);

/// Signs the player out and deletes all that the device holds of them. Every hidden screen and the side menu
/// are destroyed; the caller then goes to `co_connection`.
void logout(Game& game);

} // namespace kelvaro
