#include "rules/json.h"

#include "rules/json_tape.h"
#include "rules/json_text.h"
#include "rules/json_writer.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace kelvaro {

using namespace jsontext;

namespace {

using Json = nlohmann::json;

constexpr std::int64_t largestInt = 100'000'000;
/// The most tokens that a thread keeps room for between readings.
constexpr std::size_t mostTokensKept = 4096;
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

/// A whole number that fits in 64 bits, as the library turns it into a double.
double wholeReal(std::string_view digits)
{
    const char* const first = digits.data();
    const char* const last = first + digits.size();
    if (digits.starts_with('-')) {
        std::int64_t integer = 0;
        std::from_chars(first, last, integer);
        return static_cast<double>(integer);
    }
    std::uint64_t integer = 0;
    std::from_chars(first, last, integer);
    return static_cast<double>(integer);
}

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
    out.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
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
        // Runs of plain bytes go over in one copy.
        if (const std::size_t plain = endOfPlain(text, at); plain != at) {
            to = std::copy(text.data() + at, text.data() + plain, to);
            at = plain;
            continue;
        }
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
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
    /// In an ordered object, the name after the one found last, and its place among the members.
    mutable std::size_t hintKey = 0;
    mutable std::size_t hintMember = 0;

    const Tape::Token& token() const { return tape->tokens[at]; }

    bool visit(std::size_t child, const Transfer& transfer) const
    {
        Position position{tape, child, faults, taken};
        JsonValue value(position, true);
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
        if (token().ordered)
            return findOrdered(name, prefix, taking);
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

    /// Each name is there once and in order, and records mostly ask for them in that order: the search goes
    /// on from the name after the last one found, or else from the first, up to the first name past `name`.
    std::size_t findOrdered(std::string_view name, std::uint64_t prefix, bool taking) const
    {
        const std::vector<Tape::Token>& tokens = tape->tokens;
        const std::size_t count = token().count;
        std::size_t key = hintKey;
        std::size_t member = hintMember;
        int order = member < count && key != 0 ? tape->compareName(tokens[key], name, prefix) : 1;
        if (order > 0) {
            key = at + 1;
            member = 0;
            order = count > 0 ? tape->compareName(tokens[key], name, prefix) : 1;
        }
        while (order < 0 && ++member < count) {
            key = tokens[key + 1].next;
            order = tape->compareName(tokens[key], name, prefix);
        }
        if (order != 0)
            return 0;
        hintKey = tokens[key + 1].next;
        hintMember = member + 1;
        const bool wasTaken = (*taken)[key];
        if (taking)
            (*taken)[key] = true;
        return wasTaken ? 0 : key + 1;
    }

    /// A number, or a text that holds one.
    std::optional<double> number() const
    {
        const Tape::Token& node = token();
        if (node.kind == Tape::Kind::number)
            return node.whole ? wholeReal(tape->span(node)) : realNumber(tape->span(node));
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
    // The lists of a reading last, so that each reading does not make them anew; one within another, or
    // of a large text, has lists of its own.
    struct Lists {
        Tape tape;
        std::vector<bool> taken;
        bool inUse = false;
    };
    struct Use {
        Lists& lists;

        explicit Use(Lists& used) : lists(used) { lists.inUse = true; }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;
        ~Use()
        {
            lists.inUse = false;
            if (lists.tape.tokens.capacity() > mostTokensKept)
                lists = {};
        }
    };
    static thread_local Lists shared;
    Lists own;
    const Use use(shared.inUse ? own : shared);
    Tape& tape = use.lists.tape;
    if (!tape.read(text))
        return false;
    use.lists.taken.assign(tape.tokens.size(), false);
    int faults = 0;
    return Position{&tape, 0, &faults, &use.lists.taken}.visit(0, transfer) &&
           (decoding == Decoding::lenient || faults == 0);
}

std::string JsonValue::write(const Transfer& transfer, bool quoted)
{
    Writer writer(quoted);
    Position position{.writer = &writer};
    JsonValue value(position, false);
    if (quoted)
        writer.text += '"';
    writer.begin();
    transfer(value);
    writer.end();
    if (quoted)
        writer.text += '"';
    return std::move(writer.text);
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
            const bool isEnded = position_.writer->beginMember(name, false, true);
            position_.writer->text += "true";
            if (!isEnded)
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

void JsonValue::eachMember(const std::function<void(const std::string& name, JsonValue& value)>& each)
{
    std::vector<std::pair<std::string, std::size_t>> members;
    position_.eachMember([this, &members](std::size_t key, std::size_t value) {
        if (!(*position_.taken)[key])
            members.emplace_back(position_.tape->string(position_.tape->tokens[key]), value);
        (*position_.taken)[key] = true;
    });
    // In the order of the library's document, whose members are unique and sorted by name.
    std::ranges::stable_sort(members, {}, &std::pair<std::string, std::size_t>::first);
    for (auto member = members.begin(); member != members.end(); ++member) {
        const auto next = member + 1;
        if ((next != members.end() && next->first == member->first) ||
            position_.tape->tokens[member->second].kind == Tape::Kind::null)
            continue;
        Position position{position_.tape, member->second, position_.faults, position_.taken};
        JsonValue value(position, true);
        each(member->first, value);
    }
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

bool JsonValue::beginSingle(std::string_view name)
{
    return position_.writer->beginMember(name, false, true);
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
