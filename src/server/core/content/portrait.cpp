/*
 * Draws a simple portrait as a PNG, writing the format by hand without an image or compression
 * library. The seed picks only the background; the shape comes from two circles computed pixel by
 * pixel as indexes into a 16-step palette. Those rows are wrapped in an uncompressed zlib stream
 * and then in checksummed chunks. Nothing is stored between calls, so equal seeds give equal
 * bytes.
 */
#include "server/core/content/portrait.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace kelvaro::server {
namespace {

using namespace std::string_view_literals;
using Colour = std::array<int, 3>;

// The rows take 128 * 129 = 16,512 bytes and must fit the single block of stored(); a side of 256
// would need 65,792, which is too many.
constexpr int side = 128;
constexpr int shades = 16;
constexpr Colour figure{250, 246, 238};
constexpr std::array<Colour, 8> grounds{{{231, 111, 81},
                                         {42, 157, 143},
                                         {69, 123, 200},
                                         {233, 166, 58},
                                         {142, 100, 196},
                                         {98, 168, 72},
                                         {219, 92, 142},
                                         {54, 170, 206}}};

std::string bigEndian(std::uint32_t value)
{
    return {static_cast<char>(value >> 24U), static_cast<char>(value >> 16U), static_cast<char>(value >> 8U),
            static_cast<char>(value)};
}

std::uint32_t crc32(std::string_view bytes)
{
    std::uint32_t crc = ~0U;
    for (const char byte : bytes) {
        // Without the cast, a byte above 127 would be sign-extended where char is signed and spoil
        // the upper bits.
        crc ^= static_cast<unsigned char>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1U) ^ ((crc & 1U) * 0xEDB88320U);
    }
    return ~crc;
}

std::uint32_t adler32(std::string_view bytes)
{
    constexpr std::uint32_t modulus = 65521;
    std::uint32_t low = 1;
    std::uint32_t high = 0;
    for (const char byte : bytes) {
        low = (low + static_cast<unsigned char>(byte)) % modulus;
        high = (high + low) % modulus;
    }
    return high << 16U | low;
}

std::string chunk(const std::string& type, const std::string& data)
{
    // The length counts the data alone, while the checksum covers type and data.
    return bigEndian(data.size()) + type + data + bigEndian(crc32(type + data));
}

/// A zlib stream of one block that is not compressed, and so holds less than 64 KiB.
std::string stored(const std::string& bytes)
{
    const std::size_t size = bytes.size();
    // Low byte first, unlike the other numbers here, then the same length with its bits inverted:
    // 16,512 gives 80 40 7F BF in hexadecimal.
    const std::string lengths{static_cast<char>(size), static_cast<char>(size >> 8U),
                              static_cast<char>(~size), static_cast<char>(~size >> 8U)};
    return "\x78\x01\x01" + lengths + bytes + bigEndian(adler32(bytes));
}

std::string palette(const Colour& ground)
{
    std::string entries;
    for (int shade = 0; shade < shades; ++shade) {
        // Shade 0 is the ground and shade 15 the figure. Multiplying first keeps the steps: from
        // 231 to 250, shade 5 gives 231 + 95 / 15 = 237.
        for (std::size_t part = 0; part < ground.size(); ++part)
            entries += static_cast<char>(ground[part] + (figure[part] - ground[part]) * shade / (shades - 1));
    }
    return entries;
}

std::string scanlines()
{
    std::string lines;
    for (int y = 0; y < side; ++y) {
        lines += '\0'; // no filter
        for (int x = 0; x < side; ++x) {
            const double across = x + 0.5 - side / 2.0;
            const double insideHead = 0.2 * side - std::hypot(across, y - 0.39 * side);
            const double insideShoulders = 0.4 * side - std::hypot(across, y - 1.04 * side);
            // Turns the distance to the nearer outline into a soft edge one pixel wide: a pixel
            // centre right on the outline gives 0.5, which becomes shade 8.
            const double covered = std::clamp(std::max(insideHead, insideShoulders) + 0.5, 0.0, 1.0);
            lines += static_cast<char>(std::lround(covered * (shades - 1)));
        }
    }
    return lines;
}

} // namespace

std::string drawPortrait(std::uint64_t seed)
{
    // A view with a known length, since a plain C string would end at the first zero byte.
    constexpr auto eightBitPalette = "\x08\x03\0\0\0"sv;
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", (bigEndian(side) + bigEndian(side)).append(eightBitPalette)) +
           chunk("PLTE", palette(grounds[seed % grounds.size()])) + chunk("IDAT", stored(scanlines())) +
           chunk("IEND", "");
}

} // namespace kelvaro::server
