// Decides what the back key means at each moment.
#pragma once

namespace kelvaro {
struct Game;
}

namespace kelvaro::BackManager {

/// The key goes to whatever is in front: an alert, a popup, or else the screen.
void handleBackKey(Game& game);

} // namespace kelvaro::BackManager
