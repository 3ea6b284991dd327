// What proves who a player is: passwords and session tokens, none of them stored in the clear.
#pragma once

#include "rules/ids.h"
#include "server/core/storage/database.h"

namespace kelvaro::server {

struct Session {
    UserId user = 0;
    /// As last stored, which is at most `CredentialStore::useNotedEvery` ago; the epoch when never.
    Instant usedAt;
};

class CredentialStore {
public:
    /// A token that has not been used for so long dies.
    static constexpr Duration idleLifetime = std::chrono::days(30);
    /// How stale the stored time of the last use may be.
    static constexpr Duration useNotedEvery = std::chrono::days(1);

    CredentialStore(Database& database, const Clock& clock) : database_(database), clock_(clock) {}

    /// Opens a session with a new token. An account has one session, so its earlier token dies.
    void openSession(UserId user, std::string_view token);
    void endSession(std::string_view token);

    /// The session of a token that is alive.
    std::optional<Session> session(std::string_view token);
    std::optional<UserId> ownerOf(std::string_view token);
    void noteUse(std::string_view token);

    std::optional<std::string> passwordHash(UserId user);
    void setPasswordHash(UserId user, std::string_view hash);

    /// Replaces any earlier one, and leaves the real password alone.
    void issueOneTimePassword(UserId user, std::string_view password, Duration lifetime);

    /// Whether `password` is the account's one-time password, as yet unused.
    bool isOneTimePassword(UserId user, std::string_view password);

    /// Whether `password` is the account's one-time password, which is then used up.
    bool spendOneTimePassword(UserId user, std::string_view password);
    void revokeOneTimePassword(UserId user);

private:
    Database& database_;
    const Clock& clock_;
};

} // namespace kelvaro::server
