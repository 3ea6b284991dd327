#include "server/core/storage/credential_store.h"

#include "server/core/support/secrets.h"

namespace kelvaro::server {

void CredentialStore::openSession(UserId user, std::string_view token)
{
    database_.execute("REPLACE INTO sessions VALUES (?, ?)", user, fingerprint(token));
}

std::optional<UserId> CredentialStore::ownerOf(std::string_view token)
{
    return database_.number("SELECT account FROM sessions WHERE token_hash = ?", fingerprint(token));
}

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
