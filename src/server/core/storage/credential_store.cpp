/*
 * Keeps sessions, password hashes and one-time passwords in the database. Tokens and one-time
 * passwords are reduced to fingerprints before they reach a statement, so both storing and looking
 * up must use the same function. Expiry is tested in the queries against the clock, so a row that
 * has run out counts for nothing even while it is still there.
 */
#include "server/core/storage/credential_store.h"

#include "server/core/support/secrets.h"

namespace kelvaro::server {

void CredentialStore::openSession(UserId user, std::string_view token)
{
    database_.execute("REPLACE INTO sessions (account, token_hash, used_at) VALUES (?, ?, ?)", user,
                      fingerprint(token), clock_.now());
}

void CredentialStore::endSession(std::string_view token)
{
    database_.execute("DELETE FROM sessions WHERE token_hash = ?", fingerprint(token));
}

std::optional<Session> CredentialStore::session(std::string_view token)
{
    // A session without a stored time of use counts as alive. The comparison is strict, so one
    // last used exactly 30 days ago is dead.
    Rows row = database_.query("SELECT account, coalesce(used_at, 0) FROM sessions WHERE token_hash = ? AND "
                               "coalesce(used_at > ?, 1)",
                               fingerprint(token), clock_.now() - idleLifetime);
    if (!row.next())
        return std::nullopt;
    return Session{.user = row.number(0), .usedAt = row.instant(1)};
}

// Does not extend the session; only `noteUse` does that.
std::optional<UserId> CredentialStore::ownerOf(std::string_view token)
{
    const std::optional<Session> found = session(token);
    return found ? std::optional(found->user) : std::nullopt;
}

// Writes at every call, so keeping to `useNotedEvery` is up to the caller. An unknown token
// changes nothing.
void CredentialStore::noteUse(std::string_view token)
{
    database_.execute("UPDATE sessions SET used_at = ? WHERE token_hash = ?", clock_.now(),
                      fingerprint(token));
}

// Empty both for an unknown account and for one without a password.
std::optional<std::string> CredentialStore::passwordHash(UserId user)
{
    Rows row = database_.query("SELECT password_hash FROM accounts WHERE id = ?", user);
    return row.next() ? row.optionalText(0) : std::nullopt;
}

void CredentialStore::setPasswordHash(UserId user, std::string_view hash)
{
    database_.execute("UPDATE accounts SET password_hash = ? WHERE id = ?", hash, user);
}

void CredentialStore::issueOneTimePassword(UserId user, std::string_view password, Duration lifetime)
{
    // The values go in by position and must follow the order of the table's columns.
    database_.execute("REPLACE INTO one_time_passwords VALUES (?, ?, ?)", user, fingerprint(password),
                      clock_.now() + lifetime);
}

bool CredentialStore::isOneTimePassword(UserId user, std::string_view password)
{
    return database_
        .number("SELECT 1 FROM one_time_passwords WHERE account = ? AND hash = ? AND expires_at > ?", user,
                fingerprint(password), clock_.now())
        .has_value();
}

// Tests and deletes in one statement, so the same password cannot succeed twice. A wrong or
// expired one deletes nothing and gives false.
bool CredentialStore::spendOneTimePassword(UserId user, std::string_view password)
{
    return database_.execute(
               "DELETE FROM one_time_passwords WHERE account = ? AND hash = ? AND expires_at > ?", user,
               fingerprint(password), clock_.now()) > 0;
}

void CredentialStore::revokeOneTimePassword(UserId user)
{
    database_.execute("DELETE FROM one_time_passwords WHERE account = ?", user);
}

} // namespace kelvaro::server
