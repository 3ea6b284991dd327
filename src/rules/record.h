// What the header of a record needs; "rules/json.h" does the reading and writing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kelvaro {

/// A record is a plain struct whose `void members(JsonValue& json)` names each member once, for both
/// directions: `json("username", username);`.
class JsonValue;

/// Any JSON value, held as its text.
struct RawJson {
    std::string text = "null";
};

/// The members of an object that its record does not know, kept so that storing the record loses nothing.
struct UnknownMembers {
    std::string text;
};

/// An object without members.
struct NoData {
    void members(JsonValue&) {}
};

/// The name an enumerator travels under. An enum opts in with an overload `wireNames(Enum)` that lists the
/// names in the order of its enumerators.
template <class Enum>
constexpr std::string_view wireName(Enum value)
{
    return wireNames(value)[static_cast<std::size_t>(value)];
}

template <class Enum>
constexpr std::optional<Enum> fromWireName(std::string_view name)
{
    const auto names = wireNames(Enum{});
    for (std::size_t index = 0; index < names.size(); ++index) {
        if (names[index] == name)
            return static_cast<Enum>(index);
    }
    return std::nullopt;
}

} // namespace kelvaro
