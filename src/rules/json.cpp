#include "rules/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace kelvaro {

namespace {

using Json = nlohmann::json;

constexpr int deepestNesting = 64;
constexpr std::int64_t largestInt = 100'000'000;
/// The largest whole number that every JSON reader keeps exactly.
constexpr std::int64_t largestExact = std::int64_t{1} << 53;

/// Copying and printing a document recurse, so its depth is checked before it is built.
bool isDeeperThan(int deepest, std::string_view text)
{
    int depth = 0;
    bool inText = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '"')
            inText = !inText;
        else if (inText)
            at += c == '\\' ? 1 : 0;
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > deepest)
            return true;
    }
    return false;
}

std::string print(const Json& document)
{
    return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// How many bytes of UTF-8 begin at `at`, or zero where they are not well formed.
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
    if (second < low || second > high)
        return 0;
    for (std::size_t index = 2; index < length; ++index) {
        if (!isTail(byte(at + index)))
            return 0;
    }
    return length;
}

/// Printable ASCII but for the quote and the backslash: what a JSON string holds as it is.
constexpr std::array<bool, 256> plainBytes = [] {
    std::array<bool, 256> plain{};
    for (std::size_t c = 0x20; c < 0x80; ++c)
        plain[c] = c != '"' && c != '\\';
    return plain;
}();

/// The letter after the backslash of each two-character escape; zero for the others.
constexpr std::array<char, 0x80> shortEscapes = [] {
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

/// Where the first byte from `at` on lies that a JSON string cannot hold as it is, or the end.
std::size_t endOfPlain(std::string_view text, std::size_t at)
{
    // Eight bytes at a time while none of them is special. A word holds a zero byte just when
    // (word - ones) & ~word & highs is not zero.
    constexpr std::uint64_t ones = 0x0101010101010101U;
    constexpr std::uint64_t highs = 0x8080808080808080U;
    const auto hasZero = [](std::uint64_t word) { return ((word - ones) & ~word & highs) != 0; };
    while (at + sizeof(std::uint64_t) <= text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, sizeof word);
        if ((word & highs) != 0 || ((word - 0x20 * ones) & ~word & highs) != 0 ||
            hasZero(word ^ ('"' * ones)) || hasZero(word ^ ('\\' * ones)))
            break;
        at += sizeof word;
    }
    while (at < text.size() && plainBytes[static_cast<unsigned char>(text[at])])
        ++at;
    return at;
}

/// The first eight bytes of a name, the first of them highest, and zeros past its end: they order names as
/// the names do.
std::uint64_t prefixOf(std::string_view name)
{
    std::uint64_t word = 0;
    if (!name.empty())
        std::memcpy(&word, name.data(), std::min(name.size(), sizeof word));
    if constexpr (std::endian::native == std::endian::little)
        word = __builtin_bswap64(word);
    return word;
}

/// The code unit of the four hexadecimal digits at `at`, which must be there.
char32_t hexAt(std::string_view text, std::size_t at)
{
    char32_t point = 0;
    for (const char c : text.substr(at, 4)) {
        const int digit = c <= '9' ? c - '0' : c <= 'F' ? c - 'A' + 10 : c - 'a' + 10;
        point = point << 4U | static_cast<char32_t>(digit);
    }
    return point;
}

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

/// Roughly the power of ten of a number's text, enough to tell a huge one from a tiny one.
std::int64_t exponentOf(std::string_view number)
{
    const std::size_t mark = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, mark);
    std::int64_t power = 0;
    if (mark != std::string_view::npos) {
        std::string_view exponent = number.substr(mark + 1);
        const bool below = exponent.starts_with('-');
        exponent.remove_prefix(exponent.starts_with('-') || exponent.starts_with('+') ? 1 : 0);
        exponent = exponent.substr(std::min(exponent.find_first_not_of('0'), exponent.size()));
        power = exponent.size() > 6 ? 1'000'000 : parseWholeNumber(exponent).value_or(0);
        power = below ? -power : power;
    }
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t firstDigit = mantissa.find_first_of("123456789");
    if (firstDigit == std::string_view::npos)
        return -1;
    return power + static_cast<std::int64_t>(point) - static_cast<std::int64_t>(firstDigit);
}

/// A whole number of JSON's form, as the library keeps it: unsigned unless negative, when it fits in 64 bits.
std::optional<Json> wholeNumber(std::string_view digits)
{
    const char* const first = digits.data();
    const char* const last = first + digits.size();
    if (digits.starts_with('-')) {
        std::int64_t integer = 0;
        if (std::from_chars(first, last, integer).ec == std::errc{})
            return Json(integer);
    } else if (std::uint64_t integer = 0; std::from_chars(first, last, integer).ec == std::errc{}) {
        return Json(integer);
    }
    return std::nullopt;
}

/// Any number of JSON's form as a double. Too small a number is zero, as the C library reads it; too large a
/// one is nothing.
std::optional<double> realNumber(std::string_view digits)
{
    double real = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), real);
    if (error == std::errc::result_out_of_range) {
        if (exponentOf(digits) > 0)
            return std::nullopt;
        return digits.starts_with('-') ? -0.0 : 0.0;
    }
    return error == std::errc{} ? std::optional(real) : std::nullopt;
}

/// A text read once into a flat list of its values, which records are read from without a document. It
/// accepts and refuses what the library does, and nothing deeper than `deepestNesting`.
class Tape {
public:
    enum class Kind : std::uint8_t { null, boolean, number, string, list, object };

    struct Token {
        Kind kind = Kind::null;
        bool truth = false;    ///< Of a boolean.
        bool escaped = false;  ///< A string that holds escapes.
        bool whole = false;    ///< A number without fraction or exponent that fits in 64 bits.
        std::size_t begin = 0; ///< The value's text, quotes and brackets included.
        std::size_t end = 0;
        std::size_t next = 0;     ///< The token after the value and all within it.
        std::size_t count = 0;    ///< Entries of a list, members of an object: a name, then its value.
        std::uint64_t prefix = 0; ///< Of a member's name without escapes, as `prefixOf` gives it.
    };

    std::string_view text;
    std::vector<Token> tokens;

    bool read(std::string_view input)
    {
        text = input;
        at_ = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;
        if (!value(0))
            return false;
        skipSpace();
        return at_ == text.size() || text[at_] == '\0';
    }

    std::string_view span(const Token& token) const
    {
        return text.substr(token.begin, token.end - token.begin);
    }

    /// The text of a string, its escapes undone.
    std::string string(const Token& token) const
    {
        const std::string_view inside = text.substr(token.begin + 1, token.end - token.begin - 2);
        if (!token.escaped)
            return std::string(inside);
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
                    point = 0x10000 + ((point - 0xD800) << 10U) + (hexAt(inside, at + 2) - 0xDC00);
                    at += 6;
                }
                appendUtf8(out, point);
                break;
            }
            default: out += c;
            }
        }
        return out;
    }

    /// Whether a member's name is `name`, whose `prefixOf` is `prefix`.
    bool isNamed(const Token& token, std::string_view name, std::uint64_t prefix) const
    {
        if (token.escaped)
            return string(token) == name;
        const std::size_t size = token.end - token.begin - 2;
        return size == name.size() && token.prefix == prefix &&
               (size <= sizeof prefix || std::memcmp(text.data() + token.begin + 1, name.data(), size) == 0);
    }

private:
    bool value(int depth)
    {
        skipSpace();
        if (at_ == text.size())
            return false;
        const std::size_t index = tokens.size();
        tokens.push_back({.begin = at_});
        bool read = false;
        switch (text[at_]) {
        case '{': read = container(index, depth + 1, Kind::object, '}'); break;
        case '[': read = container(index, depth + 1, Kind::list, ']'); break;
        case '"': read = string(index); break;
        case 't': read = literal(index, "true", Kind::boolean, true); break;
        case 'f': read = literal(index, "false", Kind::boolean, false); break;
        case 'n': read = literal(index, "null", Kind::null, false); break;
        default: read = number(index);
        }
        tokens[index].end = at_;
        tokens[index].next = tokens.size();
        return read;
    }

    bool container(std::size_t index, int depth, Kind kind, char close)
    {
        if (depth > deepestNesting)
            return false;
        tokens[index].kind = kind;
        ++at_;
        skipSpace();
        if (take(close))
            return true;
        std::size_t count = 0;
        do {
            if (kind == Kind::object) {
                skipSpace();
                const std::size_t name = tokens.size();
                if (at_ == text.size() || text[at_] != '"' || !value(depth))
                    return false;
                Token& key = tokens[name];
                key.prefix = prefixOf(text.substr(key.begin + 1, key.end - key.begin - 2));
                skipSpace();
                if (!take(':'))
                    return false;
            }
            if (!value(depth))
                return false;
            ++count;
            skipSpace();
        } while (take(','));
        tokens[index].count = count;
        return take(close);
    }

    bool literal(std::size_t index, std::string_view word, Kind kind, bool truth)
    {
        if (text.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        tokens[index].kind = kind;
        tokens[index].truth = truth;
        return true;
    }

    bool number(std::size_t index)
    {
        const std::size_t start = at_;
        take('-');
        if (!take('0') && !digits())
            return false;
        bool whole = true;
        if (take('.')) {
            whole = false;
            if (!digits())
                return false;
        }
        if (take('e') || take('E')) {
            whole = false;
            if (!take('+'))
                take('-');
            if (!digits())
                return false;
        }
        tokens[index].kind = Kind::number;
        const std::string_view digitsRead = text.substr(start, at_ - start);
        if (whole && wholeNumber(digitsRead)) {
            tokens[index].whole = true;
            return true;
        }
        // Too large a number is refused, as the library refuses it.
        return realNumber(digitsRead).has_value();
    }

    bool string(std::size_t index)
    {
        tokens[index].kind = Kind::string;
        ++at_;
        for (;;) {
            at_ = endOfPlain(text, at_);
            if (at_ == text.size())
                return false;
            const auto c = static_cast<unsigned char>(text[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c == '\\') {
                tokens[index].escaped = true;
                if (!escape())
                    return false;
            } else if (c >= 0x80) {
                const std::size_t length = utf8Length(text, at_);
                if (length == 0)
                    return false;
                at_ += length;
            } else {
                return false; // a control character
            }
        }
    }

    bool escape()
    {
        if (++at_ == text.size())
            return false;
        const char c = text[at_++];
        if (std::string_view(R"("\/bfnrt)").find(c) != std::string_view::npos)
            return true;
        if (c != 'u' || !isHexQuad(at_))
            return false;
        const char32_t point = hexAt(text, at_);
        at_ += 4;
        if (point >= 0xDC00 && point <= 0xDFFF)
            return false;
        if (point < 0xD800 || point > 0xDBFF)
            return true;
        if (!take('\\') || !take('u') || !isHexQuad(at_))
            return false;
        const char32_t low = hexAt(text, at_);
        at_ += 4;
        return low >= 0xDC00 && low <= 0xDFFF;
    }

    bool isHexQuad(std::size_t at) const
    {
        return text.size() - at >= 4 && std::ranges::all_of(text.substr(at, 4), [](char c) {
                   return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
               });
    }

    bool digits()
    {
        const std::size_t start = at_;
        while (at_ < text.size() && text[at_] >= '0' && text[at_] <= '9')
            ++at_;
        return at_ > start;
    }

    bool take(char c)
    {
        if (at_ == text.size() || text[at_] != c)
            return false;
        ++at_;
        return true;
    }

    void skipSpace()
    {
        while (at_ < text.size() &&
               (text[at_] == ' ' || text[at_] == '\n' || text[at_] == '\r' || text[at_] == '\t'))
            ++at_;
    }

    std::size_t at_ = 0;
};

/// The library's document of the value at `index` and all within it.
Json documentOf(const Tape& tape, std::size_t index)
{
    const Tape::Token& token = tape.tokens[index];
    switch (token.kind) {
    case Tape::Kind::null: return nullptr;
    case Tape::Kind::boolean: return token.truth;
    case Tape::Kind::number:
        return token.whole ? *wholeNumber(tape.span(token)) : Json(realNumber(tape.span(token)).value_or(0));
    case Tape::Kind::string: return tape.string(token);
    case Tape::Kind::list: {
        Json list = Json::array();
        for (std::size_t entry = index + 1; entry < token.next; entry = tape.tokens[entry].next)
            list.push_back(documentOf(tape, entry));
        return list;
    }
    case Tape::Kind::object: break;
    }
    // A name given twice keeps its last value, as the library has it.
    Json object = Json::object();
    for (std::size_t name = index + 1; name < token.next; name = tape.tokens[name + 1].next)
        object[tape.string(tape.tokens[name])] = documentOf(tape, name + 1);
    return object;
}

std::optional<Json> parse(std::string_view text)
{
    Tape tape;
    if (!tape.read(text))
        return std::nullopt;
    return documentOf(tape, 0);
}

void appendWhole(std::string& out, std::int64_t number)
{
    std::array<char, 24> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), number);
    out.append(digits.data(), end);
}

} // namespace

void appendQuoted(std::string& out, std::string_view text)
{
    constexpr std::string_view hex = "0123456789abcdef";
    const std::size_t start = out.size();
    // Room for every byte escaped in two; the six of \u00XX make more when they come.
    out.resize(start + 2 * text.size() + 2);
    char* to = out.data() + start;
    *to++ = '"';
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (plainBytes[c]) {
            *to++ = static_cast<char>(c);
            ++at;
        } else if (c >= 0x80) {
            const std::size_t length = utf8Length(text, at);
            if (length == 0) {
                // The library's own replacement of malformed bytes is what every reader has seen so far.
                out.resize(start);
                out += print(Json(std::string(text)));
                return;
            }
            to = std::copy_n(text.data() + at, length, to);
            at += length;
        } else if (const char letter = shortEscapes[c]; letter != 0) {
            *to++ = '\\';
            *to++ = letter;
            ++at;
        } else {
            const std::size_t written = static_cast<std::size_t>(to - out.data());
            out.resize(out.size() + 4);
            to = out.data() + written;
            for (const char part : {'\\', 'u', '0', '0', hex[c >> 4U], hex[c & 0xFU]})
                *to++ = part;
            ++at;
        }
    }
    *to++ = '"';
    out.resize(static_cast<std::size_t>(to - out.data()));
}

namespace {

/// Writes a value's text straight out, with each object's members in the order of their names, as the library
/// orders them: a member is written where it comes, and its object is put in order once it is whole.
class Writer {
public:
    std::string text;

    Writer()
    {
        // What the writer keeps beside the text lasts, so that writing does not grow it anew each time.
        static thread_local Scratch shared;
        if (!shared.inUse) {
            scratch_ = &shared;
            shared.inUse = true;
        }
        text.reserve(256);
    }

    /// Writes the text as the inside of a JSON string, whose quotes the caller adds.
    explicit Writer(bool quoted) : Writer() { quoted_ = quoted; }

    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    ~Writer()
    {
        if (scratch_ != &own_) {
            scratch_->opened.clear();
            scratch_->pending.clear();
            scratch_->members.clear();
            scratch_->names.clear();
            scratch_->inUse = false;
        }
    }

    /// The value that follows is written up to the matching `end`; null when nothing is written.
    void begin()
    {
        scratch_->opened.push_back({.start = text.size(), .firstMember = scratch_->members.size()});
    }

    /// A `yielding` member gives way to any other of its name.
    void beginMember(std::string_view name, bool yielding = false)
    {
        Member member{.prefix = prefixOf(name),
                      .nameAt = scratch_->names.size(),
                      .nameSize = name.size(),
                      .start = text.size(),
                      .yielding = yielding};
        scratch_->names += name;
        if (std::ranges::all_of(name, [](char c) { return plainBytes[static_cast<unsigned char>(c)]; })) {
            // "name": or, within a string, \"name\":
            const std::size_t quote = quoted_ ? 2 : 1;
            const std::size_t at = text.size();
            text.resize(at + name.size() + 2 * quote + 1);
            char* to = text.data() + at;
            to = std::copy_n(R"(\")" + 2 - quote, quote, to);
            to = std::copy(name.begin(), name.end(), to);
            to = std::copy_n(R"(\")" + 2 - quote, quote, to);
            *to = ':';
        } else {
            json(quotedText(name));
            text += ':';
        }
        scratch_->pending.push_back(member);
        begin();
        scratch_->opened.back().isMember = true;
    }

    /// Comma-separated, in a list.
    void beginEntry()
    {
        if (text.back() != '[')
            text += ',';
        begin();
    }

    void end()
    {
        const Open open = scratch_->opened.back();
        scratch_->opened.pop_back();
        if (open.kind == Kind::object)
            order(open);
        else if (open.kind == Kind::list)
            text += ']';
        else if (text.size() == open.start)
            text += "null";
        if (open.isMember) {
            Member member = scratch_->pending.back();
            scratch_->pending.pop_back();
            member.end = text.size();
            scratch_->members.push_back(member);
        }
    }

    void becomeObject() { scratch_->opened.back().kind = Kind::object; }

    /// Any JSON text, as it is or escaped for the string that holds it all.
    void json(std::string_view piece)
    {
        if (!quoted_) {
            text += piece;
            return;
        }
        for (const char c : piece) {
            if (c == '"' || c == '\\')
                text += '\\';
            text += c;
        }
    }

    void string(std::string_view value)
    {
        if (!quoted_) {
            appendQuoted(text, value);
        } else if (std::ranges::all_of(value,
                                       [](char c) { return plainBytes[static_cast<unsigned char>(c)]; })) {
            text += R"(\")";
            text += value;
            text += R"(\")";
        } else {
            json(quotedText(value));
        }
    }

    void becomeList()
    {
        scratch_->opened.back().kind = Kind::list;
        text += '[';
    }

    bool hasMember(std::string_view name) const
    {
        for (std::size_t at = scratch_->opened.back().firstMember; at < scratch_->members.size(); ++at) {
            if (nameOf(scratch_->members[at]) == name)
                return true;
        }
        return false;
    }

private:
    enum class Kind { unknown, object, list };
    struct Open {
        Kind kind = Kind::unknown;
        bool isMember = false;
        std::size_t start = 0;
        std::size_t firstMember = 0;
    };
    struct Member {
        std::uint64_t prefix = 0; ///< Orders names as their first eight bytes do.
        std::size_t nameAt = 0;
        std::size_t nameSize = 0;
        std::size_t start = 0;
        std::size_t end = 0;
        bool yielding = false;
    };

    std::string_view nameOf(const Member& member) const
    {
        return std::string_view(scratch_->names).substr(member.nameAt, member.nameSize);
    }

    /// Rewrites the members of the object that began at `open.start` in order, the last of each name kept.
    void order(const Open& open)
    {
        const auto first = scratch_->members.begin() + static_cast<std::ptrdiff_t>(open.firstMember);
        const std::size_t firstName =
            first == scratch_->members.end() ? scratch_->names.size() : first->nameAt;
        // Members of one name stay in the order they came, the yielding first.
        std::sort(first, scratch_->members.end(), [this](const Member& one, const Member& other) {
            if (one.prefix != other.prefix)
                return one.prefix < other.prefix;
            if (const int byName = nameOf(one).compare(nameOf(other)); byName != 0)
                return byName < 0;
            return one.yielding != other.yielding ? one.yielding : one.start < other.start;
        });
        scratch_->ordered.assign(1, '{');
        for (auto member = first; member != scratch_->members.end(); ++member) {
            const auto next = member + 1;
            if (next != scratch_->members.end() && nameOf(*next) == nameOf(*member))
                continue;
            if (scratch_->ordered.size() > 1)
                scratch_->ordered += ',';
            scratch_->ordered.append(text, member->start, member->end - member->start);
        }
        scratch_->ordered += '}';
        text.replace(open.start, std::string::npos, scratch_->ordered);
        scratch_->names.resize(firstName);
        scratch_->members.erase(first, scratch_->members.end());
    }

    struct Scratch {
        std::vector<Open> opened;
        std::vector<Member> pending; ///< Members being written, innermost last.
        std::vector<Member> members; ///< Those written, of the objects still open.
        std::string names;
        std::string ordered;
        bool inUse = false;
    };

    static std::string quotedText(std::string_view value)
    {
        std::string quoted;
        appendQuoted(quoted, value);
        return quoted;
    }

    bool quoted_ = false;
    Scratch own_; ///< For a record written while another is.
    Scratch* scratch_ = &own_;
};

} // namespace

struct JsonValue::Position {
    /// The text being read; null while writing.
    const Tape* tape = nullptr;
    std::size_t at = 0; ///< The token being read.
    /// Counts what a strict reading refuses; null while writing.
    int* faults = nullptr;
    /// The names of members that the record has taken, by their tokens.
    std::vector<bool>* taken = nullptr;
    /// Null while reading.
    Writer* writer = nullptr;

    const Tape::Token& token() const { return tape->tokens[at]; }

    bool visit(std::size_t child, const Transfer& transfer) const
    {
        Position position{tape, child, faults, taken};
        JsonValue value(position);
        const bool matched = transfer(value);
        if (!matched)
            value.noteFault();
        return matched;
    }

    /// Calls `each(name, value)` with the tokens of every member of the object.
    template <class Each>
    void eachMember(const Each& each) const
    {
        std::size_t name = at + 1;
        for (std::size_t member = 0; member < token().count; ++member) {
            const std::size_t value = name + 1;
            each(name, value);
            name = tape->tokens[value].next;
        }
    }

    /// The value of the last member named so, unless that name was taken already; 0 when there is none. With
    /// `taking`, every member of the name is taken.
    std::size_t find(std::string_view name, bool taking = false) const
    {
        const std::uint64_t prefix = prefixOf(name);
        const std::vector<Tape::Token>& tokens = tape->tokens;
        std::size_t found = 0;
        std::size_t key = at + 1;
        for (std::size_t member = 0; member < token().count; ++member) {
            const std::size_t value = key + 1;
            if (tape->isNamed(tokens[key], name, prefix)) {
                found = (*taken)[key] ? 0 : value;
                if (taking)
                    (*taken)[key] = true;
            }
            key = tokens[value].next;
        }
        return found;
    }

    /// A number, or a text that holds one.
    std::optional<double> number() const
    {
        const Tape::Token& node = token();
        if (node.kind == Tape::Kind::number) {
            if (node.whole)
                return wholeNumber(tape->span(node))->get<double>();
            return realNumber(tape->span(node));
        }
        if (node.kind != Tape::Kind::string)
            return std::nullopt;
        const std::string text = tape->string(node);
        const char* const end = text.data() + text.size();
        double number = 0;
        const auto [stop, error] = std::from_chars(text.data(), end, number);
        if (error != std::errc{} || stop != end || !std::isfinite(number))
            return std::nullopt;
        return number;
    }

    /// The value as the library would print it.
    std::string printed() const { return print(parse(tape->span(token())).value_or(Json())); }
};

bool JsonValue::read(std::string_view text, Decoding decoding, const Transfer& transfer)
{
    Tape tape;
    if (!tape.read(text))
        return false;
    int faults = 0;
    std::vector<bool> taken(tape.tokens.size());
    return Position{&tape, 0, &faults, &taken}.visit(0, transfer) &&
           (decoding == Decoding::lenient || faults == 0);
}

std::string JsonValue::write(const Transfer& transfer, bool quoted)
{
    Writer writer(quoted);
    Position position{.writer = &writer};
    JsonValue value(position);
    if (quoted)
        writer.text += '"';
    writer.begin();
    transfer(value);
    writer.end();
    if (quoted)
        writer.text += '"';
    return std::move(writer.text);
}

bool JsonValue::isReading() const
{
    return position_.faults != nullptr;
}

void JsonValue::noteFault()
{
    if (isReading())
        ++*position_.faults;
}

void JsonValue::member(std::string_view name, const Transfer& transfer)
{
    if (!isReading()) {
        beginMember(name);
        transfer(*this);
        endValue();
        return;
    }
    // What is left at the end is what the record does not know.
    const std::size_t found = position_.find(name, true);
    if (found != 0 && position_.tape->tokens[found].kind != Tape::Kind::null)
        position_.visit(found, transfer);
}

void JsonValue::marker(std::string_view name, bool& present)
{
    if (!isReading()) {
        if (present) {
            position_.writer->beginMember(name);
            position_.writer->text += "true";
            position_.writer->end();
        }
        return;
    }
    member(name, [&present](JsonValue& json) {
        const Tape::Token& node = json.position_.token();
        present = node.kind != Tape::Kind::boolean || node.truth;
        return true;
    });
}

void JsonValue::rest(UnknownMembers& unknown)
{
    if (isReading()) {
        Json left = Json::object();
        position_.eachMember([this, &left](std::size_t key, std::size_t value) {
            if (!(*position_.taken)[key])
                left[position_.tape->string(position_.tape->tokens[key])] =
                    parse(position_.tape->span(position_.tape->tokens[value])).value_or(Json());
        });
        unknown.text = left.empty() ? "" : print(left);
        // A stored record lies deeper than it arrived, and the store must still be readable.
        if (isDeeperThan(deepestNesting / 2, unknown.text))
            unknown.text.clear();
        return;
    }
    if (unknown.text.empty())
        return;
    const auto kept = parse(unknown.text);
    if (!kept || !kept->is_object())
        return;
    Writer& writer = *position_.writer;
    for (const auto& [name, value] : kept->items()) {
        // The record's own members come first.
        if (!writer.hasMember(name)) {
            writer.beginMember(name, true);
            writer.json(print(value));
            writer.end();
        }
    }
}

bool JsonValue::hasList(std::string_view name) const
{
    if (!isReading())
        return false;
    const std::size_t found = position_.find(name);
    return found != 0 && position_.tape->tokens[found].kind == Tape::Kind::list;
}

std::vector<std::string> JsonValue::memberNames() const
{
    std::vector<std::string> names;
    if (!isReading())
        return names;
    position_.eachMember([this, &names](std::size_t key, std::size_t) {
        if (!(*position_.taken)[key])
            names.push_back(position_.tape->string(position_.tape->tokens[key]));
    });
    // In the order of the library's document, each name once.
    std::ranges::sort(names);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

bool JsonValue::becomeObject()
{
    if (!isReading()) {
        position_.writer->becomeObject();
        return true;
    }
    return position_.token().kind == Tape::Kind::object;
}

void JsonValue::becomeList()
{
    position_.writer->becomeList();
}

void JsonValue::beginMember(std::string_view name)
{
    position_.writer->beginMember(name);
}

void JsonValue::beginEntry()
{
    position_.writer->beginEntry();
}

void JsonValue::endValue()
{
    position_.writer->end();
}

bool JsonValue::eachEntry(const Transfer& transfer)
{
    if (position_.token().kind != Tape::Kind::list)
        return false;
    std::size_t entry = position_.at + 1;
    for (std::size_t count = 0; count < position_.token().count; ++count) {
        position_.visit(entry, transfer);
        entry = position_.tape->tokens[entry].next;
    }
    return true;
}

bool JsonValue::whole(std::int64_t& value, std::int64_t limit)
{
    if (!isReading()) {
        appendWhole(position_.writer->text, value);
        return true;
    }
    const std::optional<double> number = position_.number();
    if (!number)
        return false;
    const auto bound = static_cast<double>(limit);
    if (std::abs(*number) > bound)
        noteFault();
    value = static_cast<std::int64_t>(std::clamp(*number, -bound, bound));
    return true;
}

bool JsonValue::id(std::string& text)
{
    std::optional<std::int64_t> number = isReading() ? std::nullopt : parseWholeNumber(text);
    if (number && *number >= 0 && *number <= largestExact && std::to_string(*number) == text)
        return transfer(*number);
    return transfer(text);
}

bool JsonValue::transfer(bool& value)
{
    if (!isReading()) {
        position_.writer->text += value ? "true" : "false";
        return true;
    }
    const Tape::Token& node = position_.token();
    return node.kind == Tape::Kind::boolean && deliver(value, node.truth);
}

bool JsonValue::transfer(int& value)
{
    std::int64_t wide = value;
    return whole(wide, largestInt) && deliver(value, static_cast<int>(wide));
}

bool JsonValue::transfer(std::int64_t& value)
{
    return whole(value, largestExact);
}

bool JsonValue::transfer(double& value)
{
    if (!isReading()) {
        position_.writer->json(print(Json(value)));
        return true;
    }
    const std::optional<double> number = position_.number();
    const auto bound = static_cast<double>(largestExact);
    return number && deliver(value, std::clamp(*number, -bound, bound));
}

bool JsonValue::transfer(std::string& value)
{
    if (!isReading()) {
        position_.writer->string(value);
        return true;
    }
    const Tape::Token& node = position_.token();
    if (node.kind == Tape::Kind::string)
        value = position_.tape->string(node);
    else if (node.kind == Tape::Kind::number && node.whole)
        value = print(*wholeNumber(position_.tape->span(node)));
    else
        return false;
    return true;
}

bool JsonValue::transfer(RawJson& value)
{
    if (isReading())
        value.text = position_.printed();
    else
        position_.writer->json(print(parse(value.text).value_or(Json())));
    return true;
}

} // namespace kelvaro
