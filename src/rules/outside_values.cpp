#include "rules/outside_values.h"

#include "rules/text.h"

#include <algorithm>
#include <cstdint>

namespace kelvaro {

namespace {

/// Leaves room for a prefix and an extension within the 255 bytes that file systems allow.
constexpr std::size_t longestFileName = 160;

std::string percentEncoded(std::string_view value, std::string_view keptPunctuation)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : value) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (plain || keptPunctuation.find(c) != std::string_view::npos)
            encoded += c;
        else
            encoded += {'%', digits[byte >> 4U], digits[byte & 15U]};
    }
    return encoded;
}

// FNV-1a: the same on every run, so that a later run finds the file again.
std::uint64_t fingerprint(std::string_view value)
{
    std::uint64_t hash = 0xCBF29CE484222325U;
    for (const char c : value)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3U;
    return hash;
}

} // namespace

std::string fileNameFor(std::string_view value)
{
    const bool dotsAreSafe = !value.starts_with('.') && value.find("..") == std::string_view::npos;
    const std::string name = percentEncoded(value, dotsAreSafe ? "-_,;." : "-_,;");
    if (name.empty() || name.size() > longestFileName)
        return name.substr(0, longestFileName) + "~" + std::to_string(fingerprint(value));
    return name;
}

std::string addressPiece(std::string_view value)
{
    // An empty segment names the collection above it, and "." and ".." move about even when encoded.
    if (value.empty() || value == "." || value == "..")
        return "~" + std::string(value);
    return percentEncoded(value, "-_.~");
}

bool isWebAddress(std::string_view address)
{
    const std::size_t schemeEnd = address.find("://");
    if (schemeEnd == std::string_view::npos)
        return false;
    const std::string scheme = lowerAscii(address.substr(0, schemeEnd));
    const std::string_view rest = address.substr(schemeEnd + 3);
    return (scheme == "http" || scheme == "https") && !rest.empty() && rest.find_first_of("/?#") != 0 &&
           std::ranges::all_of(rest, [](unsigned char c) { return c > ' ' && c != 0x7F; });
}

} // namespace kelvaro
