// JSON text read and written without a document: the bytes a string holds as they are, a text's values read
// into one flat list, and a writer that puts each object's members in the order of their names.
#pragma once

#include "rules/json.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
        bool ordered = false;  ///< An object whose names come in their order, each once, none escaped.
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
        tokens.clear();
        // Few texts hold more values than one in twelve bytes.
        tokens.reserve(text.size() / 12 + 8);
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
        return token.escaped ? unescaped(inside) : std::string(inside);
    }

    /// How a member's name that holds no escapes compares with `name`, whose `prefixOf` is `prefix`.
    int compareName(const Token& token, std::string_view name, std::uint64_t prefix) const
    {
        if (token.prefix != prefix)
            return token.prefix < prefix ? -1 : 1;
        const std::size_t size = token.end - token.begin - 2;
        if (size <= sizeof prefix && name.size() <= sizeof prefix)
            return size == name.size() ? 0 : size < name.size() ? -1 : 1;
        return std::string_view(text.data() + token.begin + 1, size).compare(name);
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
        bool ordered = kind == Kind::object;
        std::size_t previous = 0;
        do {
            if (kind == Kind::object) {
                skipSpace();
                const std::size_t name = tokens.size();
                if (at_ == text.size() || text[at_] != '"' || !value(depth))
                    return false;
                Token& key = tokens[name];
                const std::string_view inside = text.substr(key.begin + 1, key.end - key.begin - 2);
                key.prefix = prefixOf(inside);
                ordered = ordered && !key.escaped &&
                          (count == 0 || compareName(tokens[previous], inside, key.prefix) < 0);
                previous = name;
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
        tokens[index].ordered = ordered;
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
        tokens[index].kind = Kind::number;
        const std::optional<std::size_t> end = endOfNumber(text, at_, tokens[index].whole);
        if (!end)
            return false;
        at_ = *end;
        return true;
    }

    bool string(std::size_t index)
    {
        tokens[index].kind = Kind::string;
        const std::optional<std::size_t> end = endOfString(text, at_, tokens[index].escaped);
        if (!end)
            return false;
        at_ = *end;
        return true;
    }

    bool take(char c)
    {
        if (at_ == text.size() || text[at_] != c)
            return false;
        ++at_;
        return true;
    }

    void skipSpace() { at_ = endOfSpace(text, at_); }

    std::size_t at_ = 0;
};

/// Writes a value's text straight out, with each object's members in the order of their names, as the library
/// orders them. A member is written where it comes. While an object's members come in order, each name once,
/// nothing is kept of them but the last name; once one comes out of order, the members so far are found again
/// in the text, and the object is put in order once it is whole.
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
            scratch_->members.clear();
            scratch_->names.clear();
            scratch_->inUse = false;
        }
    }

    /// The value that follows is written up to the matching `end`; null when nothing is written.
    void begin()
    {
        Open& open = scratch_->opened.emplace_back();
        open.start = text.size();
        open.firstMember = scratch_->members.size();
        open.firstName = scratch_->names.size();
    }

    /// A `yielding` member gives way to any other of its name. The value of a `single` one is written as one
    /// number, text or word; unless this gives true, `end` follows it.
    bool beginMember(std::string_view name, bool yielding = false, bool single = false)
    {
        Scratch& scratch = *scratch_;
        Open& object = scratch.opened.back();
        const std::uint64_t prefix = prefixOf(name);
        const std::size_t quote = quoted_ ? 2 : 1;
        const bool follows = object.count++ > 0;
        std::array<char, 64> piece; // written before it is read
        const bool plain = name.size() + 2 * quote + 2 <= piece.size() && isPlainName(name, prefix);
        if (!object.isRecorded && plain && !yielding &&
            (!follows || object.lastPrefix < prefix ||
             (object.lastPrefix == prefix && lastName(object) < name))) {
            // ,"name": or, within a string, ,\"name\": all in one piece.
            char* to = piece.data();
            *to = ',';
            to += follows ? 1 : 0;
            *to = '\\';
            to += quote - 1;
            *to++ = '"';
            object.lastPrefix = prefix;
            object.lastNameAt = text.size() + static_cast<std::size_t>(to - piece.data());
            object.lastNameSize = name.size();
            to = std::copy(name.begin(), name.end(), to);
            *to = '\\';
            to += quote - 1;
            *to++ = '"';
            *to++ = ':';
            text.append(piece.data(), static_cast<std::size_t>(to - piece.data()));
            if (single)
                return true;
            begin();
            return false;
        }
        if (!object.isRecorded)
            record(object, object.count - 1);
        Member& member = scratch.members.emplace_back();
        member.prefix = prefix;
        member.nameSize = name.size();
        member.yielding = yielding;
        if (follows)
            text += ',';
        member.start = text.size();
        if (plain) {
            member.nameAt = member.start + quote;
            member.isInText = true;
            json(quotedText(name));
        } else {
            member.nameAt = scratch.names.size();
            scratch.names += name;
            json(quotedText(name));
        }
        text += ':';
        begin();
        scratch.opened.back().isRecordedMember = true;
        return false;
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
        Open& open = scratch_->opened.back();
        if (open.kind == Kind::object)
            close(open);
        else if (open.kind == Kind::list)
            text += ']';
        else if (text.size() == open.start)
            text += "null";
        // The member's own record is the last one left, those within its value being gone.
        if (open.isRecordedMember)
            scratch_->members.back().end = text.size();
        scratch_->opened.pop_back();
    }

    void becomeObject()
    {
        scratch_->opened.back().kind = Kind::object;
        text += '{';
    }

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
        } else if (endOfPlain(value, 0) == value.size()) {
            const std::size_t at = text.size();
            text.resize(at + value.size() + 4);
            char* to = text.data() + at;
            to = std::copy_n(R"(\")", 2, to);
            to = std::copy(value.begin(), value.end(), to);
            std::copy_n(R"(\")", 2, to);
        } else {
            json(quotedText(value));
        }
    }

    void becomeList()
    {
        scratch_->opened.back().kind = Kind::list;
        text += '[';
    }

    /// Of the object being written.
    bool hasMember(std::string_view name)
    {
        Open& object = scratch_->opened.back();
        if (!object.isRecorded)
            record(object, object.count);
        for (std::size_t at = object.firstMember; at < scratch_->members.size(); ++at) {
            if (nameOf(scratch_->members[at]) == name)
                return true;
        }
        return false;
    }

private:
    enum class Kind { unknown, object, list };
    struct Member {
        std::uint64_t prefix = 0; ///< Orders names as their first eight bytes do.
        std::size_t nameAt = 0;   ///< In the text when the name is written there as it is, else in `names`.
        std::size_t nameSize = 0;
        std::size_t start = 0; ///< Of its name, past the comma before it.
        std::size_t end = 0;
        bool yielding = false;
        bool isInText = false;
    };
    struct Open {
        Kind kind = Kind::unknown;
        bool isRecordedMember = false; ///< The value of a member that has a record.
        bool isRecorded = false;       ///< Of an object: its members have records, and it is put in order.
        std::size_t start = 0;
        std::size_t firstMember = 0;
        std::size_t firstName = 0; ///< Where the names of its members that are not in the text begin.
        std::size_t count = 0;     ///< Of an object: its members so far.
        std::uint64_t lastPrefix = 0;
        std::size_t lastNameAt = 0; ///< While the members come in order, the last one's name, in the text.
        std::size_t lastNameSize = 0;
    };

    std::string_view nameOf(const Member& member) const
    {
        return std::string_view(member.isInText ? text : scratch_->names)
            .substr(member.nameAt, member.nameSize);
    }

    std::string_view lastName(const Open& object) const
    {
        return std::string_view(text).substr(object.lastNameAt, object.lastNameSize);
    }

    /// What stands for one of the text's characters at `at` as the JSON that the text holds, and how many
    /// bytes it takes: within a string, a backslash goes before each quote and backslash of it.
    std::pair<char, std::size_t> characterAt(std::size_t at) const
    {
        if (quoted_ && text[at] == '\\')
            return {text[at + 1], 2};
        return {text[at], 1};
    }

    /// Where the value that begins at `at`, as this writer wrote it, ends: past its closing quote or
    /// bracket, or at the comma after it.
    std::size_t endOfValue(std::size_t at) const
    {
        int depth = 0;
        bool inString = false;
        while (at < text.size()) {
            const auto [c, width] = characterAt(at);
            if (inString) {
                if (c == '\\') {
                    at += width;
                    at += characterAt(at).second;
                    continue;
                }
                at += width;
                if (c == '"') {
                    inString = false;
                    if (depth == 0)
                        return at;
                }
                continue;
            }
            if (c == ',' && depth == 0)
                return at;
            at += width;
            if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if ((c == '}' || c == ']') && --depth == 0) {
                return at;
            }
        }
        return at;
    }

    /// Makes the records of the object's first `written` members, all of them written in order with plain
    /// names.
    void record(Open& object, std::size_t written)
    {
        object.isRecorded = true;
        const std::size_t quote = quoted_ ? 2 : 1;
        std::size_t at = object.start + 1;
        for (std::size_t count = 0; count < written; ++count) {
            Member& member = scratch_->members.emplace_back();
            member.start = at;
            member.nameAt = at + quote;
            member.nameSize = text.find(quoted_ ? '\\' : '"', member.nameAt) - member.nameAt;
            member.isInText = true;
            member.prefix = prefixOf(nameOf(member));
            member.end = endOfValue(member.nameAt + member.nameSize + quote + 1);
            at = member.end + 1;
        }
    }

    /// Ends the object that began at `open.start`. Unless its members came in order, puts them in order, the
    /// last of each name kept.
    void close(const Open& open)
    {
        const auto first = scratch_->members.begin() + static_cast<std::ptrdiff_t>(open.firstMember);
        if (open.isRecorded)
            order(open, first);
        else
            text += '}';
        scratch_->names.resize(open.firstName);
        scratch_->members.erase(first, scratch_->members.end());
    }

    void order(const Open& open, std::vector<Member>::iterator first)
    {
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
    }

    struct Scratch {
        std::vector<Open> opened;
        std::vector<Member> members; ///< Those written or being written, of the objects put in order.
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

} // namespace kelvaro::jsontext
