// The look at the inbox that greets a player with a linked social account, once per run.
#pragma once

namespace kelvaro {
struct Game;
}

namespace kelvaro::home {

/// Under the busy overlay, fetches the messages; then opens the inbox or the picker that sends lives, if
/// either has anything to offer, over whichever screen is current by then.
void checkLivesAndMessages(Game& game);

} // namespace kelvaro::home
