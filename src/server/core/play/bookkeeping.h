// Writes the outcome of a duel into the accounts and the tallies.
#pragma once

#include "server/core/play/duel.h"
#include "server/core/storage/storage.h"

namespace kelvaro::server {

/// All or nothing. Without a `leaver` the duel was played out.
void bookOutcome(Storage& storage, const Duel& duel, std::optional<Side> leaver, Instant now);

} // namespace kelvaro::server
