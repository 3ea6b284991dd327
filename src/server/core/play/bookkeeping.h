// Writes the outcome of a duel into the accounts and the tallies.
#pragma once

#include "server/core/play/duel.h"
#include "server/core/storage/storage.h"

namespace kelvaro::server {

/// All or nothing. Without a `leaver` the duel was played out.
/// `endedAt` is what the lists show; `now` is on the clock of the duel's score sheet.
void bookOutcome(Storage& storage, const Duel& duel, std::optional<Side> leaver, Instant endedAt,
                 SteadyTime now);

} // namespace kelvaro::server
