/*
 * Random bytes come from the host and become text here, while libsodium does the hashing, signing
 * and comparing. Tokens, fingerprints and signatures all leave through hexadecimal, two digits a
 * byte. prepareSecrets has to come before the functions that use the library. Password hashes are
 * different: each carries its own salt and cost, so a check needs only the hash and the password.
 */
#include "server/core/support/secrets.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace kelvaro::server {
namespace {

constexpr std::size_t tokenBytes = 16;
constexpr std::size_t oneTimePasswordLength = 14;

// OWASP's recommended memory with twice its passes: more memory would take half the server's budget.
constexpr std::size_t hashMemory = std::size_t{19} << 20U;
constexpr unsigned long long hashPasses = 4;

const unsigned char* bytesOf(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string hexadecimal(const unsigned char* bytes, std::size_t count)
{
    std::string digits(2 * count, '0');
    // The library also writes a closing zero, which falls on the string's own terminator: 16 bytes
    // give 32 digits and that zero.
    sodium_bin2hex(digits.data(), digits.size() + 1, bytes, count);
    return digits;
}

} // namespace

void prepareSecrets()
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium cannot start");
}

std::string makeToken(Host& host)
{
    const std::string bytes = host.secretBytes(tokenBytes);
    return hexadecimal(bytesOf(bytes), bytes.size());
}

std::string makeOneTimePassword(Host& host)
{
    // Without l, o, 0 and 1 there are 32 characters, so the 256 values of a byte fall evenly,
    // eight to each. A length that does not divide 256 would favour some of them.
    constexpr std::string_view unmistakable = "abcdefghijkmnpqrstuvwxyz23456789";
    std::string password = host.secretBytes(oneTimePasswordLength);
    for (char& letter : password)
        letter = unmistakable[static_cast<unsigned char>(letter) % unmistakable.size()];
    return password;
}

std::string fingerprint(std::string_view secret)
{
    std::array<unsigned char, crypto_hash_sha256_BYTES> hash{};
    crypto_hash_sha256(hash.data(), bytesOf(secret), secret.size());
    return hexadecimal(hash.data(), hash.size());
}

std::string sign(std::string_view key, std::string_view text)
{
    crypto_auth_hmacsha256_state state;
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> signature{};
    crypto_auth_hmacsha256_init(&state, bytesOf(key), key.size());
    crypto_auth_hmacsha256_update(&state, bytesOf(text), text.size());
    crypto_auth_hmacsha256_final(&state, signature.data());
    return hexadecimal(signature.data(), signature.size());
}

// The HMAC state just after the key has gone in. Defined here, it keeps sodium.h out of the
// header.
struct Signer::Keyed {
    crypto_auth_hmacsha256_state state;
};

Signer::Signer(std::string_view key) : keyed_(std::make_unique<Keyed>())
{
    crypto_auth_hmacsha256_init(&keyed_->state, bytesOf(key), key.size());
}

// Defaulted where Keyed is complete, as the unique_ptr needs in order to delete it.
Signer::Signer(Signer&&) noexcept = default;
Signer::~Signer() = default;

std::string Signer::sign(std::string_view text) const
{
    // Finishing a signature uses up the state, so each one works on a copy and keyed_ stays as the
    // constructor left it.
    crypto_auth_hmacsha256_state state = keyed_->state;
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> signature{};
    crypto_auth_hmacsha256_update(&state, bytesOf(text), text.size());
    crypto_auth_hmacsha256_final(&state, signature.data());
    // The copy derives from the key, so it is wiped before the stack is reused.
    sodium_memzero(&state, sizeof state);
    return hexadecimal(signature.data(), signature.size());
}

bool sameSecret(std::string_view left, std::string_view right)
{
    // The sizes are compared first because sodium_memcmp reads the same number of bytes from both
    // sides.
    return left.size() == right.size() && sodium_memcmp(left.data(), right.data(), left.size()) == 0;
}

std::string hashPassword(std::string_view password, HashCost cost)
{
    const bool cheap = cost == HashCost::Minimum;
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    const int result = crypto_pwhash_str_alg(
        hash.data(), password.data(), password.size(), cheap ? crypto_pwhash_OPSLIMIT_MIN : hashPasses,
        cheap ? crypto_pwhash_MEMLIMIT_MIN : hashMemory, crypto_pwhash_ALG_ARGON2ID13);
    return result == 0 ? hash.data() : "";
}

bool passwordMatches(const std::string& hash, std::string_view password)
{
    // The cost is read from the hash, so hashes made under either HashCost, or before a change to
    // the constants above, still match.
    return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

} // namespace kelvaro::server
