// Tokens, signatures and password hashes.
#pragma once

#include "server/core/host.h"
#include "server/core/settings.h"

#include <memory>
#include <string>
#include <string_view>

namespace kelvaro::server {

/// Readies the library behind the functions below. Safe to call again, from any thread.
void prepareSecrets();

/// 128 bits as hexadecimal digits, which channel names allow.
std::string makeToken(Host& host);

/// Easy to copy from a mail, yet too long to guess.
std::string makeOneTimePassword(Host& host);

/// What is stored in place of a random secret. Not for passwords that people choose.
std::string fingerprint(std::string_view secret);

/// HMAC-SHA256 as lower-case hexadecimal digits.
std::string sign(std::string_view key, std::string_view text);

/// Signs as `sign` does under one key, which it takes in once rather than at each signature.
class Signer {
public:
    explicit Signer(std::string_view key);
    Signer(Signer&&) noexcept;
    ~Signer();

    std::string sign(std::string_view text) const;

private:
    struct Keyed;
    std::unique_ptr<Keyed> keyed_;
};

/// Takes the same time wherever the two differ.
bool sameSecret(std::string_view left, std::string_view right);

/// Argon2id: slow, so never on the core's thread. Empty when memory ran out.
std::string hashPassword(std::string_view password, HashCost cost);

/// As slow as `hashPassword`.
bool passwordMatches(const std::string& hash, std::string_view password);

} // namespace kelvaro::server
