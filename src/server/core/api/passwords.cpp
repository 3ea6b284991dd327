/*
 * Splits a slow password operation into two steps of a Deferred: work hashes or compares, and
 * finish hands the result to the caller's continuation. The continuation returns a Reply, which
 * may itself ask for more work or a write.
 */
#include "server/core/api/passwords.h"

#include "server/core/support/secrets.h"

#include <memory>
#include <stdexcept>

namespace kelvaro::server {

Deferred afterHashing(std::string password, HashCost cost, std::function<Reply(const std::string& hash)> then)
{
    // The two steps are separate function objects, so the result lives in shared memory: work
    // fills it, and finish reads it afterwards.
    const auto hash = std::make_shared<std::string>();
    return {.work = [hash, cost, password = std::move(password)] { *hash = hashPassword(password, cost); },
            .finish =
                [hash, then = std::move(then)] {
                    // An empty hash must never reach the continuation, which would store it. The
                    // exception becomes a server_error reply in Router::attempt.
                    if (hash->empty())
                        throw std::runtime_error("no memory to hash a password");
                    return then(*hash);
                }};
}

Deferred afterChecking(std::string password, std::string hash, std::function<Reply(bool matches)> then)
{
    const auto matches = std::make_shared<bool>(false);
    return {.work = [matches, hash = std::move(hash),
                     password = std::move(password)] { *matches = passwordMatches(hash, password); },
            .finish = [matches, then = std::move(then)] { return then(*matches); }};
}

} // namespace kelvaro::server
