// What proves who a player is: passwords and session tokens, none of them stored in the clear.
#pragma once

#include "rules/ids.h"
#include "server/core/storage/database.h"

namespace kelvaro::server {

class CredentialStore {
public:
    CredentialStore(Database& database, Host& host) : database_(database), host_(host) {}

    /// Gives a new token. An account has one session, so its earlier token dies.
    std::string openSession(UserId user);
    std::optional<UserId> ownerOf(std::string_view token);

    std::optional<std::string> passwordHash(UserId user);
    void setPasswordHash(UserId user, std::string_view hash);

    /// Replaces any earlier one, and leaves the real password alone.
    std::string issueOneTimePassword(UserId user, Duration lifetime);

    /// Whether `password` is the account's one-time password, which is then used up.
    bool spendOneTimePassword(UserId user, std::string_view password);
    void revokeOneTimePassword(UserId user);

private:
    Database& database_;
    Host& host_;
};

} // namespace kelvaro::server
