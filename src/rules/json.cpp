#include "rules/json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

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

std::optional<Json> parse(std::string_view text)
{
    if (isDeeperThan(deepestNesting, text))
        return std::nullopt;
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded())
        return std::nullopt;
    return std::make_optional(std::move(document));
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

} // namespace

void appendQuoted(std::string& out, std::string_view text)
{
    constexpr std::string_view hex = "0123456789abcdef";
    const std::size_t start = out.size();
    out.reserve(start + text.size() + 2);
    out += '"';
    std::size_t plain = 0;
    for (std::size_t at = 0; at < text.size();) {
        const auto c = static_cast<unsigned char>(text[at]);
        if (c >= 0x80) {
            const std::size_t length = utf8Length(text, at);
            if (length == 0) {
                // The library's own replacement of malformed bytes is what every reader has seen so far.
                out.resize(start);
                out += print(Json(std::string(text)));
                return;
            }
            at += length;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++at;
            continue;
        }
        out.append(text.substr(plain, at - plain));
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\t': out += "\\t"; break;
        case '\n': out += "\\n"; break;
        case '\f': out += "\\f"; break;
        case '\r': out += "\\r"; break;
        default:
            out += "\\u00";
            out += hex[c >> 4U];
            out += hex[c & 0xFU];
        }
        plain = ++at;
    }
    out.append(text.substr(plain));
    out += '"';
}

struct JsonValue::Position {
    Json& node;
    /// Counts what a strict reading refuses; null while writing.
    int* faults;

    bool visit(Json& child, const Transfer& transfer) const
    {
        Position position{child, faults};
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
    return document && Position{*document, &faults}.visit(*document, transfer) &&
           (decoding == Decoding::lenient || faults == 0);
}

std::string JsonValue::write(const Transfer& transfer)
{
    Json document;
    Position{document, nullptr}.visit(document, transfer);
    return print(document);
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
    Json& object = position_.node;
    if (!isReading()) {
        position_.visit(object[name], transfer);
        return;
    }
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
    if (!isReading() && !present)
        return;
    member(name, [&present](JsonValue& json) {
        if (json.isReading())
            present = json.position_.node != false;
        else
            json.position_.node = true;
        return true;
    });
}

void JsonValue::rest(UnknownMembers& unknown)
{
    Json& object = position_.node;
    if (isReading()) {
        unknown.text = object.empty() ? "" : print(object);
        // A stored record lies deeper than it arrived, and the store must still be readable.
        if (isDeeperThan(deepestNesting / 2, unknown.text))
            unknown.text.clear();
    } else if (const auto kept = parse(unknown.text); kept && kept->is_object()) {
        object.insert(kept->begin(), kept->end());
    }
}

bool JsonValue::hasList(std::string_view name) const
{
    const auto found = position_.node.find(name);
    return found != position_.node.end() && found->is_array();
}

std::vector<std::string> JsonValue::memberNames() const
{
    std::vector<std::string> names;
    for (const auto& member : position_.node.items())
        names.push_back(member.key());
    return names;
}

bool JsonValue::becomeObject()
{
    if (!isReading())
        position_.node = Json::object();
    return position_.node.is_object();
}

void JsonValue::becomeList()
{
    position_.node = Json::array();
}

void JsonValue::append(const Transfer& transfer)
{
    position_.visit(position_.node.emplace_back(), transfer);
}

bool JsonValue::eachEntry(const Transfer& transfer)
{
    if (!position_.node.is_array())
        return false;
    for (Json& entry : position_.node)
        position_.visit(entry, transfer);
    return true;
}

bool JsonValue::whole(std::int64_t& value, std::int64_t limit)
{
    if (!isReading()) {
        position_.node = value;
        return true;
    }
    const std::optional<double> number = numberIn(position_.node);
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
    if (!isReading())
        position_.node = value;
    return position_.node.is_boolean() && deliver(value, position_.node.get<bool>());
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
    if (!isReading())
        position_.node = value;
    const std::optional<double> number = numberIn(position_.node);
    const auto bound = static_cast<double>(largestExact);
    return number && deliver(value, std::clamp(*number, -bound, bound));
}

bool JsonValue::transfer(std::string& value)
{
    Json& node = position_.node;
    if (!isReading())
        node = value;
    else if (node.is_string())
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
        value.text = print(position_.node);
    else
        position_.node = parse(value.text).value_or(Json());
    return true;
}

} // namespace kelvaro
