#include "rules/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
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

/// Reads JSON text into a document, refusing all that the library refuses, and no deeper than
/// `deepestNesting`.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    std::optional<Json> document()
    {
        // The library lets a text begin with the byte order mark.
        if (text_.starts_with("\xEF\xBB\xBF"))
            at_ = 3;
        Json document;
        if (!value(document, 0))
            return std::nullopt;
        skipSpace();
        // The library takes a zero byte for the end of the text.
        if (at_ != text_.size() && text_[at_] != '\0')
            return std::nullopt;
        return std::make_optional(std::move(document));
    }

private:
    bool value(Json& out, int depth)
    {
        skipSpace();
        if (at_ == text_.size())
            return false;
        switch (text_[at_]) {
        case '{': return object(out, depth + 1);
        case '[': return list(out, depth + 1);
        case '"': {
            std::string text;
            if (!string(text))
                return false;
            out = std::move(text);
            return true;
        }
        case 't': return literal("true", out, true);
        case 'f': return literal("false", out, false);
        case 'n': return literal("null", out, nullptr);
        default: return number(out);
        }
    }

    bool object(Json& out, int depth)
    {
        if (depth > deepestNesting)
            return false;
        ++at_;
        out = Json::object();
        auto& members = out.get_ref<Json::object_t&>();
        skipSpace();
        if (take('}'))
            return true;
        do {
            skipSpace();
            std::string name;
            if (at_ == text_.size() || text_[at_] != '"' || !string(name))
                return false;
            skipSpace();
            // A name given twice keeps its last value, as the library has it.
            if (!take(':') || !value(members[std::move(name)], depth))
                return false;
            skipSpace();
        } while (take(','));
        return take('}');
    }

    bool list(Json& out, int depth)
    {
        if (depth > deepestNesting)
            return false;
        ++at_;
        out = Json::array();
        auto& entries = out.get_ref<Json::array_t&>();
        skipSpace();
        if (take(']'))
            return true;
        do {
            if (!value(entries.emplace_back(), depth))
                return false;
            skipSpace();
        } while (take(','));
        return take(']');
    }

    template <class Value>
    bool literal(std::string_view word, Json& out, Value value)
    {
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        out = value;
        return true;
    }

    /// Whole numbers in 64 bits stay whole, as the library keeps them; the others become doubles.
    bool number(Json& out)
    {
        const std::size_t start = at_;
        const bool negative = take('-');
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
        const char* const first = text_.data() + start;
        const char* const last = text_.data() + at_;
        if (whole && negative) {
            std::int64_t integer = 0;
            if (std::from_chars(first, last, integer).ec == std::errc{}) {
                out = integer;
                return true;
            }
        } else if (whole) {
            std::uint64_t integer = 0;
            if (std::from_chars(first, last, integer).ec == std::errc{}) {
                out = integer;
                return true;
            }
        }
        double real = 0;
        const auto [stop, error] = std::from_chars(first, last, real);
        if (error == std::errc::result_out_of_range) {
            // Too small a number is zero, as the C library reads it; too large a one is refused.
            if (exponentOf({first, last}) > 0)
                return false;
            real = negative ? -0.0 : 0.0;
        } else if (error != std::errc{} || stop != last) {
            return false;
        }
        out = real;
        return true;
    }

    /// Roughly the power of ten of a number's text, enough to tell a huge one from a tiny one.
    static std::int64_t exponentOf(std::string_view number)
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

    bool string(std::string& out)
    {
        ++at_;
        for (;;) {
            const std::size_t plain = at_;
            at_ = endOfPlain(text_, at_);
            out.append(text_.substr(plain, at_ - plain));
            if (at_ == text_.size())
                return false;
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c == '\\') {
                if (!escape(out))
                    return false;
            } else if (c >= 0x80) {
                const std::size_t length = utf8Length(text_, at_);
                if (length == 0)
                    return false;
                out.append(text_.substr(at_, length));
                at_ += length;
            } else {
                return false; // a control character
            }
        }
    }

    bool escape(std::string& out)
    {
        if (++at_ == text_.size())
            return false;
        const char c = text_[at_++];
        switch (c) {
        case '"':
        case '\\':
        case '/': out += c; return true;
        case 'b': out += '\b'; return true;
        case 'f': out += '\f'; return true;
        case 'n': out += '\n'; return true;
        case 'r': out += '\r'; return true;
        case 't': out += '\t'; return true;
        case 'u': break;
        default: return false;
        }
        std::optional<char32_t> point = hexQuad();
        if (!point || (*point >= 0xDC00 && *point <= 0xDFFF))
            return false;
        if (*point >= 0xD800 && *point <= 0xDBFF) {
            if (!take('\\') || !take('u'))
                return false;
            const std::optional<char32_t> low = hexQuad();
            if (!low || *low < 0xDC00 || *low > 0xDFFF)
                return false;
            point = 0x10000 + ((*point - 0xD800) << 10U) + (*low - 0xDC00);
        }
        appendUtf8(out, *point);
        return true;
    }

    std::optional<char32_t> hexQuad()
    {
        if (text_.size() - at_ < 4)
            return std::nullopt;
        char32_t point = 0;
        for (const char c : text_.substr(at_, 4)) {
            const int digit = c >= '0' && c <= '9'   ? c - '0'
                              : c >= 'a' && c <= 'f' ? c - 'a' + 10
                              : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                     : -1;
            if (digit < 0)
                return std::nullopt;
            point = point << 4U | static_cast<char32_t>(digit);
        }
        at_ += 4;
        return point;
    }

    static void appendUtf8(std::string& out, char32_t point)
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

    bool digits()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9')
            ++at_;
        return at_ > start;
    }

    bool take(char c)
    {
        if (at_ == text_.size() || text_[at_] != c)
            return false;
        ++at_;
        return true;
    }

    void skipSpace()
    {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::optional<Json> parse(std::string_view text)
{
    return Reader(text).document();
}

std::optional<double> numberIn(const Json& node)
{
    if (node.is_number())
        return node.get<double>();
    if (!node.is_string())
        return std::nullopt;
    const auto& text = node.get_ref<const std::string&>();
    const char* const end = text.data() + text.size();
    double number = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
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

    /// The first eight bytes of a name, the first of them highest, and zeros past its end.
    static std::uint64_t prefixOf(std::string_view name)
    {
        std::array<unsigned char, sizeof(std::uint64_t)> bytes{};
        if (!name.empty())
            std::memcpy(bytes.data(), name.data(), std::min(name.size(), bytes.size()));
        std::uint64_t prefix = 0;
        for (const unsigned char byte : bytes)
            prefix = prefix << 8U | byte;
        return prefix;
    }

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
    /// The node being read; null while writing.
    Json* node;
    /// Counts what a strict reading refuses; null while writing.
    int* faults;
    /// Null while reading.
    Writer* writer = nullptr;

    bool visit(Json& child, const Transfer& transfer) const
    {
        Position position{&child, faults};
        JsonValue value(position);
        const bool matched = transfer(value);
        if (!matched)
            value.noteFault();
        return matched;
    }
};

bool JsonValue::read(std::string_view text, Decoding decoding, const Transfer& transfer)
{
    std::optional<Json> document = parse(text);
    int faults = 0;
    return document && Position{&*document, &faults}.visit(*document, transfer) &&
           (decoding == Decoding::lenient || faults == 0);
}

std::string JsonValue::write(const Transfer& transfer, bool quoted)
{
    Writer writer(quoted);
    Position position{nullptr, nullptr, &writer};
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
    Json& object = *position_.node;
    const auto found = object.find(name);
    if (found == object.end())
        return;
    if (!found->is_null())
        position_.visit(*found, transfer);
    // What is left at the end is what the record does not know.
    object.erase(found);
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
        present = *json.position_.node != false;
        return true;
    });
}

void JsonValue::rest(UnknownMembers& unknown)
{
    if (isReading()) {
        const Json& object = *position_.node;
        unknown.text = object.empty() ? "" : print(object);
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
    const auto found = position_.node->find(name);
    return found != position_.node->end() && found->is_array();
}

std::vector<std::string> JsonValue::memberNames() const
{
    std::vector<std::string> names;
    if (!isReading())
        return names;
    for (const auto& member : position_.node->items())
        names.push_back(member.key());
    return names;
}

bool JsonValue::becomeObject()
{
    if (!isReading()) {
        position_.writer->becomeObject();
        return true;
    }
    return position_.node->is_object();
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
    if (!position_.node->is_array())
        return false;
    for (Json& entry : *position_.node)
        position_.visit(entry, transfer);
    return true;
}

bool JsonValue::whole(std::int64_t& value, std::int64_t limit)
{
    if (!isReading()) {
        appendWhole(position_.writer->text, value);
        return true;
    }
    const std::optional<double> number = numberIn(*position_.node);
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
    return position_.node->is_boolean() && deliver(value, position_.node->get<bool>());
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
    const std::optional<double> number = numberIn(*position_.node);
    const auto bound = static_cast<double>(largestExact);
    return number && deliver(value, std::clamp(*number, -bound, bound));
}

bool JsonValue::transfer(std::string& value)
{
    if (!isReading()) {
        position_.writer->string(value);
        return true;
    }
    const Json& node = *position_.node;
    if (node.is_string())
        value = node.get<std::string>();
    else if (node.is_number_integer())
        value = print(node);
    else
        return false;
    return true;
}

bool JsonValue::transfer(RawJson& value)
{
    if (isReading())
        value.text = print(*position_.node);
    else
        position_.writer->json(print(parse(value.text).value_or(Json())));
    return true;
}

} // namespace kelvaro
