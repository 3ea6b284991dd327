#include "server/core/storage/credential_store.h"

#include "server/core/support/secrets.h"

namespace kelvaro::server {

std::string CredentialStore::openSession(UserId user)
{
    std::string token = makeToken(host_);
    database_.execute("REPLACE INTO sessions VALUES (?, ?)", user, fingerprint(token));
    return token;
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

std::string CredentialStore::issueOneTimePassword(UserId user, Duration lifetime)
{
    std::string password = makeOneTimePassword(host_);
    database_.execute("REPLACE INTO one_time_passwords VALUES (?, ?, ?)", user, fingerprint(password),
                      host_.now() + lifetime);
    return password;
}

bool CredentialStore::spendOneTimePassword(UserId user, std::string_view password)
{
    return database_.execute(
               "DELETE FROM one_time_passwords WHERE account = ? AND hash = ? AND expires_at > ?", user,
               fingerprint(password), host_.now()) > 0;
}

void CredentialStore::revokeOneTimePassword(UserId user)
{
    database_.execute("DELETE FROM one_time_passwords WHERE account = ?", user);
}

} // namespace kelvaro::server
