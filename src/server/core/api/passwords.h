// Replies that have to wait for a password to be hashed or checked.
#pragma once

#include "server/core/api/router.h"
#include "server/core/settings.h"

namespace kelvaro::server {

Deferred afterHashing(std::string password, HashCost cost,
                      std::function<Reply(const std::string& hash)> then);

Deferred afterChecking(std::string password, std::string hash, std::function<Reply(bool matches)> then);

} // namespace kelvaro::server
