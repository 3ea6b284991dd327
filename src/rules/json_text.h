// The lexical rules of JSON text, for reading and writing it without a document: white space, the bytes a
// string holds as they are, UTF-8, escapes, numbers and strings.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro::jsontext {

/// Texts nested deeper are refused.
inline constexpr int deepestNesting = 64;

/// How many bytes of UTF-8 begin at `at`, or zero where they are not well formed.
std::size_t utf8Length(std::string_view text, std::size_t at);

/// Printable ASCII but for the quote and the backslash: what a JSON string holds as it is.
inline constexpr std::array<bool, 256> plainBytes = [] {
    std::array<bool, 256> plain{};
    for (std::size_t c = 0x20; c < 0x80; ++c)
        plain[c] = c != '"' && c != '\\';
    return plain;
}();

/// The letter after the backslash of each two-character escape; zero for the others.
inline constexpr std::array<char, 0x80> shortEscapes = [] {
    std::array<char, 0x80> letters{};
    letters['"'] = '"';
    letters['\\'] = '\\';
    letters['\b'] = 'b';
    letters['\t'] = 't';
    letters['\n'] = 'n';
    letters['\f'] = 'f';
    letters['\r'] = 'r';
    return letters;
}();

/// Where the first byte from `at` on lies that is not JSON's white space, or the end.
inline std::size_t endOfSpace(std::string_view text, std::size_t at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
        ++at;
    return at;
}

/// Marks the high bit of each byte of `word` that a JSON string cannot hold as it is, and maybe of some bytes
/// after the first of those. A word holds a zero byte just when (word - ones) & ~word & highs is not zero.
inline std::uint64_t specialBytes(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101U;
    constexpr std::uint64_t highs = 0x8080808080808080U;
    const auto zeros = [](std::uint64_t bytes) { return (bytes - ones) & ~bytes & highs; };
    return (word & highs) | ((word - 0x20 * ones) & ~word & highs) | zeros(word ^ ('"' * ones)) |
           zeros(word ^ ('\\' * ones));
}

/// Where the first byte from `at` on lies that a JSON string cannot hold as it is, or the end.
std::size_t endOfPlain(std::string_view text, std::size_t at);

/// The first eight bytes of a name, the first of them highest, and zeros past its end: they order names as
/// the names do.
inline std::uint64_t prefixOf(std::string_view name)
{
    std::uint64_t word = 0;
    if (!name.empty())
        std::memcpy(&word, name.data(), std::min(name.size(), sizeof word));
    if constexpr (std::endian::native == std::endian::little)
        word = __builtin_bswap64(word);
    return word;
}

/// Whether a JSON string holds `name`, whose `prefixOf` is `prefix`, as it is.
inline bool isPlainName(std::string_view name, std::uint64_t prefix)
{
    // The first eight bytes are those of the prefix; past a short name's end they stand for plain ones.
    std::uint64_t word = prefix;
    if constexpr (std::endian::native == std::endian::little)
        word = __builtin_bswap64(word);
    if (name.size() < sizeof word)
        word |= 0x6161616161616161U << (8 * name.size());
    if (specialBytes(word) != 0)
        return false;
    for (std::size_t at = sizeof word; at < name.size(); at += sizeof word) {
        // The last word ends with the name, going back over bytes already seen.
        std::memcpy(&word, name.data() + std::min(at, name.size() - sizeof word), sizeof word);
        if (specialBytes(word) != 0)
            return false;
    }
    return true;
}

/// The code unit of the four hexadecimal digits at `at`, which must be there.
char32_t hexAt(std::string_view text, std::size_t at);

void appendUtf8(std::string& out, char32_t point);

/// Roughly the power of ten of a number's text, enough to tell a huge one from a tiny one.
std::int64_t exponentOf(std::string_view number);

/// Any number of JSON's form as a double. Too small a number is zero, as the C library reads it; too large a
/// one is nothing.
std::optional<double> realNumber(std::string_view digits);

/// Whether a number of JSON's form without fraction or exponent fits in 64 bits, signed when negative.
bool isWholeNumber(std::string_view digits);

/// Whether four hexadecimal digits begin at `at`.
bool isHexQuad(std::string_view text, std::size_t at);

/// Where the number that begins at `at` ends, or nothing where none of JSON's form does or no double holds
/// it. `whole` tells whether it has neither fraction nor exponent and fits in 64 bits, signed when negative.
std::optional<std::size_t> endOfNumber(std::string_view text, std::size_t at, bool& whole);

/// Where the string whose opening quote is at `at` ends, just past its closing quote, or nothing where it is
/// not well formed: a control character, a bad escape, a lone surrogate or bytes that are not UTF-8.
/// `escaped` tells whether it holds escapes. Unless `out` is null, what the string holds is added to it.
std::optional<std::size_t> endOfString(std::string_view text, std::size_t at, bool& escaped,
                                       std::string* out = nullptr);

/// What the inside of a well-formed string holds, its escapes undone.
std::string unescaped(std::string_view inside);

} // namespace kelvaro::jsontext
