/*
 * Computes an HMAC-SHA256 with libsodium and returns it as hexadecimal text.
 */
#include "engine/device/network.h"

#include <sodium.h>

#include <array>

namespace kelvaro {

std::string hmacSha256(std::string_view key, std::string_view message)
{
    const auto bytes = [](std::string_view text) {
        // An empty view may hold a null pointer, so a valid one stands in.
        return reinterpret_cast<const unsigned char*>(text.empty() ? "" : text.data());
    };
    crypto_auth_hmacsha256_state state;
    std::array<unsigned char, crypto_auth_hmacsha256_BYTES> digest{};
    crypto_auth_hmacsha256_init(&state, bytes(key), key.size());
    crypto_auth_hmacsha256_update(&state, bytes(message), message.size());
    crypto_auth_hmacsha256_final(&state, digest.data());

    // Two digits for each of 32 bytes, plus the closing zero that sodium_bin2hex writes: 65.
    std::array<char, 2 * digest.size() + 1> hex{};
    return sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
}

} // namespace kelvaro
