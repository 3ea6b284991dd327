// Everything that outlasts the process: the database and the stores on it.
#pragma once

#include "server/core/storage/account_store.h"
#include "server/core/storage/credential_store.h"
#include "server/core/storage/friend_store.h"
#include "server/core/storage/seen_store.h"
#include "server/core/storage/social_store.h"
#include "server/core/storage/tally_store.h"

#include <deque>
#include <memory>

namespace kelvaro::server {

struct Storage {
    /// Opens the database, brings it to the current schema and reserves the first ids. This is the core's
    /// storage, which everything reads; only the writer writes to it.
    Storage(const Settings& settings, const Clock& clock);

    /// Another connection to the same database, for the writer, or for reads off the core's thread. The
    /// changes to `standings` that the writer's saves make are handed over by `Database::commit`.
    Storage(const Settings& settings, const Clock& clock, Standings& standings);

    /// An id for a duel or a challenge. Games keep these, so none is given twice, even across restarts: they
    /// come from blocks that the writer has stored as taken. Throws when none is left.
    std::int64_t nextId();

    /// Called, on the core's thread, while ids are running out.
    std::function<void()> wantsIds;

    /// Takes the ids up to `last` as stored, from where the block before ended: one server at a time uses a
    /// database.
    void reservedIdsUpTo(std::int64_t last);

    /// Marks the next block of ids as taken, and gives the last of them.
    std::int64_t reserveIds();

    Database database;
    std::unique_ptr<Standings> ownStandings; ///< The core's, of which the writer's storage has none.
    AccountStore accounts;
    CredentialStore credentials;
    FriendStore friends;
    TallyStore tallies;
    SeenStore seen;
    SocialStore social;

private:
    std::int64_t nextId_ = 0;
    std::int64_t lastReserved_ = 0;
};

} // namespace kelvaro::server
