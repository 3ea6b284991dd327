/*
 * Scans JSON tokens in place over a string view: callers pass a byte offset and get back the
 * offset just past the token, or an empty result where it is malformed. String scanning jumps over
 * runs of plain bytes and stops only for a closing quote, an escape or a multi-byte character,
 * each handed to its own helper. Number scanning checks the form first and converts only where the
 * range is in doubt. Undoing escapes separately repeats none of these checks, so it must be given
 * only the inside of a string that has already passed them. No state is kept between calls.
 */
#include "rules/json_text.h"

#include "rules/ids.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

namespace kelvaro::jsontext {

// Bytes past the end read as zero, which is no continuation byte, so a sequence cut off by the end
// gives zero. The offset itself must lie within the text, since at the end that same zero would
// count as a one-byte character.
std::size_t utf8Length(std::string_view text, std::size_t at)
{
    const auto byte = [&text](std::size_t index) {
        return index < text.size() ? static_cast<unsigned char>(text[index]) : 0U;
    };
    const unsigned lead = byte(at);
    const unsigned second = byte(at + 1);
    const auto isTail = [](unsigned c) { return (c & 0xC0U) == 0x80U; };
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    else
        return 0;
    // Neither an overlong form, nor a surrogate, nor past U+10FFFF.
    if (lead == 0xE0)
        low = 0xA0;
    else if (lead == 0xED)
        high = 0x9F;
    else if (lead == 0xF0)
        low = 0x90;
    else if (lead == 0xF4)
        high = 0x8F;
    // These bounds also prove the second byte a continuation byte, so the loop starts at the
    // third. ED A0 80, a surrogate, fails here because A0 is above 9F.
    if (second < low || second > high)
        return 0;
    for (std::size_t index = 2; index < length; ++index) {
        if (!isTail(byte(at + index)))
            return 0;
    }
    return length;
}

std::size_t endOfPlain(std::string_view text, std::size_t at)
{
    // Eight bytes at a time while none of them is special.
    while (at + sizeof(std::uint64_t) <= text.size()) {
        // Copied rather than read through a cast pointer, because the offset need not be aligned.
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        // Each mark is the high bit of its byte: a quote in the third byte sets bit 23, and 23 / 8
        // gives index 2. On a big-endian machine the lowest mark is not the first byte's, so the
        // byte loop below finds it.
        if (const std::uint64_t special = specialBytes(word); special != 0) {
            // Nothing borrows below the first special byte, so the lowest mark is its own.
            if constexpr (std::endian::native == std::endian::little)
                return at + static_cast<std::size_t>(std::countr_zero(special)) / 8;
            break;
        }
        at += sizeof word;
    }
    while (at < text.size() && plainBytes[static_cast<unsigned char>(text[at])])
        ++at;
    return at;
}

// Does not check the digits; isHexQuad must have accepted them. The comparisons rely on ASCII
// placing digits before capitals and capitals before small letters.
char32_t hexAt(std::string_view text, std::size_t at)
{
    char32_t point = 0;
    for (const char c : text.substr(at, 4)) {
        const int digit = c <= '9' ? c - '0' : c <= 'F' ? c - 'A' + 10 : c - 'a' + 10;
        point = point << 4U | static_cast<char32_t>(digit);
    }
    return point;
}

// Surrogate pairs must be joined beforehand, as nothing is checked here. U+20AC takes the
// three-byte branch and becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t point)
{
    const auto byte = [&out](char32_t bits) { out += static_cast<char>(bits); };
    if (point < 0x80) {
        byte(point);
    } else if (point < 0x800) {
        byte(0xC0 | point >> 6U);
        byte(0x80 | (point & 0x3FU));
    } else if (point < 0x10000) {
        byte(0xE0 | point >> 12U);
        byte(0x80 | (point >> 6U & 0x3FU));
        byte(0x80 | (point & 0x3FU));
    } else {
        byte(0xF0 | point >> 18U);
        byte(0x80 | (point >> 12U & 0x3FU));
        byte(0x80 | (point >> 6U & 0x3FU));
        byte(0x80 | (point & 0x3FU));
    }
}

std::int64_t exponentOf(std::string_view number)
{
    const std::size_t mark = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, mark);
    std::int64_t power = 0;
    if (mark != std::string_view::npos) {
        std::string_view exponent = number.substr(mark + 1);
        const bool below = exponent.starts_with('-');
        exponent.remove_prefix(exponent.starts_with('-') || exponent.starts_with('+') ? 1 : 0);
        // Leading zeros go first, so that the length below counts only digits that matter:
        // 1e0000005 has an exponent of one digit, not seven.
        exponent = exponent.substr(std::min(exponent.find_first_not_of('0'), exponent.size()));
        // Longer exponents are cut to a million, which keeps the sum below far from overflow.
        power = exponent.size() > 6 ? 1'000'000 : parseWholeNumber(exponent).value_or(0);
        power = below ? -power : power;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstDigit = mantissa.find_first_of("123456789");
    if (firstDigit == std::string_view::npos)
        return -1;
    // 12.5e3 gives 3 + 2 - 0 = 5, and 0.004 gives 0 + 1 - 4 = -3. The sign of the number shifts
    // both positions alike and cancels out.
    return power + static_cast<std::int64_t>(point) - static_cast<std::int64_t>(firstDigit);
}

std::optional<double> realNumber(std::string_view digits)
{
    double real = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), real);
    // from_chars reports the same error for too large and too small and leaves the value
    // untouched, so the text has to decide: 1e400 gives 401 and is refused, 1e-400 gives -399 and
    // becomes zero, keeping its sign.
    if (error == std::errc::result_out_of_range) {
        if (exponentOf(digits) > 0)
            return std::nullopt;
        return digits.starts_with('-') ? -0.0 : 0.0;
    }
    return error == std::errc{} ? std::optional(real) : std::nullopt;
}

// Negative numbers need the signed type because from_chars takes no minus sign for an unsigned
// one. 18446744073709551615 fits; -9223372036854775809 does not.
bool isWholeNumber(std::string_view digits)
{
    const char* const first = digits.data();
    const char* const last = first + digits.size();
    if (digits.starts_with('-')) {
        std::int64_t integer = 0;
        return std::from_chars(first, last, integer).ec == std::errc{};
    }
    std::uint64_t integer = 0;
    return std::from_chars(first, last, integer).ec == std::errc{};
}

// The offset must not be past the end, or the unsigned subtraction wraps round.
bool isHexQuad(std::string_view text, std::size_t at)
{
    return text.size() - at >= 4 && std::ranges::all_of(text.substr(at, 4), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

std::optional<std::size_t> endOfNumber(std::string_view text, std::size_t at, bool& whole)
{
    const std::size_t start = at;
    const auto take = [&text, &at](char c) {
        if (at == text.size() || text[at] != c)
            return false;
        ++at;
        return true;
    };
    const auto digits = [&text, &at] {
        const std::size_t first = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        return at > first;
    };
    whole = false;
    take('-');
    // A leading zero stands alone: of 012 only the 0 is read, and the caller gets the offset of
    // the 1.
    if (!take('0') && !digits())
        return std::nullopt;
    bool plain = true;
    if (take('.')) {
        plain = false;
        if (!digits())
            return std::nullopt;
    }
    if (take('e') || take('E')) {
        plain = false;
        if (!take('+'))
            take('-');
        if (!digits())
            return std::nullopt;
    }
    const std::string_view read = text.substr(start, at - start);
    // Eighteen digits always fit.
    if (plain && (read.size() <= 18 || isWholeNumber(read))) {
        whole = true;
        return at;
    }
    // Too large a number is refused, as the library refuses it.
    if (!realNumber(read))
        return std::nullopt;
    return at;
}

namespace {

/// Where the escape whose backslash lies just before `at` ends, or `npos` where it is not one. Unless `out`
/// is null, what the escape stands for is added to it.
std::size_t endOfEscape(std::string_view text, std::size_t at, std::string* out)
{
    constexpr std::size_t none = std::string_view::npos;
    if (at == text.size())
        return none;
    const char c = text[at++];
    char plain = 0;
    switch (c) {
    case '"': plain = '"'; break;
    case '\\': plain = '\\'; break;
    case '/': plain = '/'; break;
    case 'b': plain = '\b'; break;
    case 'f': plain = '\f'; break;
    case 'n': plain = '\n'; break;
    case 'r': plain = '\r'; break;
    case 't': plain = '\t'; break;
    case 'u': break;
    default: return none;
    }
    if (c != 'u') {
        if (out != nullptr)
            *out += plain;
        return at;
    }
    if (!isHexQuad(text, at))
        return none;
    char32_t point = hexAt(text, at);
    at += 4;
    // A low half can only follow a high one, so on its own it is refused.
    if (point >= 0xDC00 && point <= 0xDFFF)
        return none;
    if (point >= 0xD800 && point <= 0xDBFF) {
        if (text.substr(at, 2) != R"(\u)" || !isHexQuad(text, at + 2))
            return none;
        const char32_t low = hexAt(text, at + 2);
        if (low < 0xDC00 || low > 0xDFFF)
            return none;
        // Each half carries ten bits: D83D and DE00 give 10000 + F400 + 200 = 1F600, in
        // hexadecimal.
        point = 0x10000 + ((point - 0xD800) << 10U) + (low - 0xDC00);
        at += 6;
    }
    if (out != nullptr)
        appendUtf8(*out, point);
    return at;
}

} // namespace

// On failure `out` may already hold the part before the fault, so the caller must discard it.
std::optional<std::size_t> endOfString(std::string_view text, std::size_t at, bool& escaped, std::string* out)
{
    escaped = false;
    // Start of the run not yet copied to `out`. Multi-byte characters stay in the run; only an
    // escape ends it and starts another after itself.
    std::size_t plain = ++at;
    for (;;) {
        at = endOfPlain(text, at);
        if (at == text.size())
            return std::nullopt;
        const auto c = static_cast<unsigned char>(text[at]);
        if (c == '"') {
            if (out != nullptr)
                out->append(text.substr(plain, at - plain));
            return at + 1;
        }
        if (c == '\\') {
            escaped = true;
            if (out != nullptr)
                out->append(text.substr(plain, at - plain));
            at = endOfEscape(text, at + 1, out);
            if (at == std::string_view::npos)
                return std::nullopt;
            plain = at;
        } else if (c >= 0x80) {
            const std::size_t length = utf8Length(text, at);
            if (length == 0)
                return std::nullopt;
            at += length;
        } else {
            return std::nullopt; // a control character
        }
    }
}

std::string unescaped(std::string_view inside)
{
    std::string out;
    out.reserve(inside.size());
    for (std::size_t at = 0; at < inside.size();) {
        const std::size_t slash = inside.find('\\', at);
        out.append(inside.substr(at, slash - at));
        if (slash == std::string_view::npos)
            break;
        at = slash + 1;
        const char c = inside[at++];
        switch (c) {
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            char32_t point = hexAt(inside, at);
            at += 4;
            if (point >= 0xD800 && point <= 0xDBFF) {
                // The offset is now at the second half's backslash, so its digits begin two
                // further on, and the whole half takes six bytes.
                point = 0x10000 + ((point - 0xD800) << 10U) + (hexAt(inside, at + 2) - 0xDC00);
                at += 6;
            }
            appendUtf8(out, point);
            break;
        }
        // The quote, the backslash and the slash stand for themselves.
        default: out += c;
        }
    }
    return out;
}

} // namespace kelvaro::jsontext
