// Everything that outlasts the process: the database and the stores on it.
#pragma once

#include "server/core/storage/account_store.h"
#include "server/core/storage/checkpointer.h"
#include "server/core/storage/credential_store.h"
#include "server/core/storage/friend_store.h"
#include "server/core/storage/social_store.h"
#include "server/core/storage/tally_store.h"

namespace kelvaro::server {

struct Storage {
    /// Opens the database and brings it to the current schema.
    Storage(const Settings& settings, Host& host);

    /// An id for a duel or a challenge. Games keep these, so none is given twice, even across restarts.
    std::int64_t nextId();

    Database database;
    Checkpointer checkpointer;
    AccountStore accounts;
    CredentialStore credentials;
    FriendStore friends;
    TallyStore tallies;
    SocialStore social;
};

} // namespace kelvaro::server
