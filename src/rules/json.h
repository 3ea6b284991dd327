// Turns records into JSON text and back, without ever throwing and without exposing the JSON library.
#pragma once

#include "rules/ids.h"
#include "rules/record.h"

#include <cstddef>
#include <functional>
#include <map>
#include <type_traits>
#include <vector>

namespace kelvaro {

enum class Decoding {
    lenient, ///< A mistyped member keeps its default and a number out of range is clamped.
    strict,  ///< Either fails the whole text. Missing and null members still keep their defaults.
};

/// One value of a JSON document that is being read into, or written from, a C++ value.
///
/// Numbers are also read from decimal text, and texts from whole numbers. Numbers are clamped so far inside
/// their type that sums and unit conversions of them cannot overflow.
class JsonValue {
public:
    /// The member `name` of this object. An empty `std::optional` is left out.
    template <class Value>
    void operator()(std::string_view name, Value& value)
    {
        if (isReading()) {
            member(name, [&value](JsonValue& json) { return json.transfer(value); });
        } else if (isPresent(value)) {
            // Written straight out: every level of a text being written shares one position.
            if constexpr (isSingle<Value>) {
                const bool isEnded = beginSingle(name);
                transfer(value);
                if (!isEnded)
                    endValue();
            } else {
                beginMember(name);
                transfer(value);
                endValue();
            }
        }
    }

    /// A member that is held within `low` to `high` when read.
    template <class Number>
    void operator()(std::string_view name, Number& value, Number low, Number high)
    {
        (*this)(name, value);
        if (isReading() && (value < low || high < value)) {
            value = value < low ? low : high;
            noteFault();
        }
    }

    /// A member whose presence is all that counts: its value is never kept, and it is written as `true`.
    void marker(std::string_view name, bool& present);

    /// Keeps every member not named so far. Comes last in `members`.
    void rest(UnknownMembers& unknown);

    bool isReading() const { return reading_; }

    /// Whether the object being read has a list under `name`. Ask before naming that member.
    bool hasList(std::string_view name) const;

    using Transfer = std::function<bool(JsonValue&)>;
    static bool read(std::string_view text, Decoding decoding, const Transfer& transfer);
    /// With `quoted`, the text comes as one JSON string that holds it.
    static std::string write(const Transfer& transfer, bool quoted = false);

    /// Each gives false, and leaves its argument alone, when the value read is of another type.
    bool transfer(bool& value);
    bool transfer(int& value);
    bool transfer(std::int64_t& value);
    bool transfer(double& value);
    bool transfer(std::string& value);
    bool transfer(RawJson& value);

    template <class Rep, class Period>
    bool transfer(std::chrono::duration<Rep, Period>& value)
    {
        using Duration = std::chrono::duration<Rep, Period>;
        std::int64_t count = value.count();
        return whole(count, std::chrono::duration_cast<Duration>(longestDuration).count()) &&
               deliver(value, Duration(count));
    }

    template <class Duration>
    bool transfer(std::chrono::sys_time<Duration>& value)
    {
        Duration sinceEpoch = value.time_since_epoch();
        return transfer(sinceEpoch) && deliver(value, std::chrono::sys_time<Duration>(sinceEpoch));
    }

    template <class Kind>
    bool transfer(OpaqueId<Kind>& value)
    {
        std::string text = value.text();
        return id(text) && deliver(value, OpaqueId<Kind>(std::move(text)));
    }

    template <class Value>
    bool transfer(std::optional<Value>& value)
    {
        if (!isReading())
            return !value || transfer(*value);
        Value fresh{};
        return transfer(fresh) && deliver(value, std::optional<Value>(std::move(fresh)));
    }

    /// Entries of another type are dropped.
    template <class Value>
    bool transfer(std::vector<Value>& values)
    {
        if (!isReading()) {
            becomeList();
            for (Value& value : values) {
                beginEntry();
                transfer(value);
                endValue();
            }
            return true;
        }
        std::vector<Value> fresh;
        const auto readEntry = [&fresh](JsonValue& json) {
            Value value{};
            if (!json.transfer(value))
                return false;
            fresh.push_back(std::move(value));
            return true;
        };
        return eachEntry(readEntry) && deliver(values, std::move(fresh));
    }

    /// Keys are texts, ids or named enums.
    template <class Key, class Value, class Order>
    bool transfer(std::map<Key, Value, Order>& values)
    {
        if (!becomeObject())
            return false;
        if (!isReading()) {
            for (auto& entry : values)
                (*this)(keyText(entry.first), entry.second);
            return true;
        }
        eachMember([&values](const std::string& name, JsonValue& json) {
            std::optional<Value> value;
            if (!json.transfer(value))
                json.noteFault();
            if (const std::optional<Key> key = keyFrom<Key>(name); key && value)
                values.insert_or_assign(*key, std::move(*value));
        });
        return true;
    }

    /// Records, and enums by their `wireNames` or else by number.
    template <class Value>
    bool transfer(Value& value)
    {
        if constexpr (!std::is_enum_v<Value>) {
            if (!becomeObject())
                return false;
            value.members(*this);
            return true;
        } else if constexpr (requires { wireNames(value); }) {
            std::string name(wireName(value));
            const auto named = transfer(name) ? fromWireName<Value>(name) : std::nullopt;
            return named && deliver(value, Value(*named));
        } else {
            int number = static_cast<int>(value);
            return transfer(number) && deliver(value, static_cast<Value>(number));
        }
    }

private:
    struct Position;

    /// About 126 years: two of them still add up in nanoseconds.
    static constexpr std::chrono::seconds longestDuration{4'000'000'000};

    JsonValue(Position& position, bool reading) : position_(position), reading_(reading) {}

    void member(std::string_view name, const Transfer& transfer);
    /// While reading: each member but the null ones, by name, each name once with its last value.
    void eachMember(const std::function<void(const std::string& name, JsonValue& value)>& each);
    bool becomeObject();
    void becomeList();
    /// While writing: each is followed by the value's transfer and `endValue`.
    void beginMember(std::string_view name);
    /// For a value written as one number, text or word. Unless it gives true, `endValue` follows the value.
    bool beginSingle(std::string_view name);
    void beginEntry();
    void endValue();
    bool eachEntry(const Transfer& transfer);
    bool whole(std::int64_t& value, std::int64_t limit);
    bool id(std::string& text);
    void noteFault();

    template <class Value>
    bool deliver(Value& target, Value value) const
    {
        if (isReading())
            target = std::move(value);
        return true;
    }

    template <class Value>
    struct Single : std::bool_constant<std::is_arithmetic_v<Value> || std::is_enum_v<Value> ||
                                       std::is_same_v<Value, std::string>> {
    };
    template <class Rep, class Period>
    struct Single<std::chrono::duration<Rep, Period>> : std::true_type {
    };
    template <class Duration>
    struct Single<std::chrono::sys_time<Duration>> : std::true_type {
    };
    template <class Kind>
    struct Single<OpaqueId<Kind>> : std::true_type {
    };
    template <class Value>
    struct Single<std::optional<Value>> : Single<Value> {
    };
    /// Values written as one number, text or word, with nothing to close after them.
    template <class Value>
    static constexpr bool isSingle = Single<Value>::value;

    template <class Value>
    static bool isPresent(const Value& value)
    {
        if constexpr (requires { value.has_value(); })
            return value.has_value();
        else
            return true;
    }

    template <class Key>
    static std::string keyText(const Key& key)
    {
        if constexpr (std::is_enum_v<Key>)
            return std::string(wireName(key));
        else if constexpr (std::is_integral_v<Key>)
            return std::to_string(key);
        else if constexpr (std::is_same_v<Key, std::string>)
            return key;
        else
            return key.text();
    }

    template <class Key>
    static std::optional<Key> keyFrom(const std::string& name)
    {
        if constexpr (std::is_enum_v<Key>)
            return fromWireName<Key>(name);
        else if constexpr (std::is_integral_v<Key>)
            return parseWholeNumber(name);
        else
            return Key(name);
    }

    Position& position_;
    bool reading_;
};

/// Nothing when `text` is not JSON, is nested too deeply or is not of the value's kind.
template <class Value>
std::optional<Value> decode(std::string_view text, Decoding decoding = Decoding::lenient)
{
    Value value{};
    if (!JsonValue::read(text, decoding, [&value](JsonValue& json) { return json.transfer(value); }))
        return std::nullopt;
    return value;
}

/// As `decode`, and also nothing for a record whose `isComplete()` says that it lacks what makes it usable.
template <class Value>
std::optional<Value> decodeComplete(std::string_view text)
{
    std::optional<Value> value = decode<Value>(text);
    if constexpr (requires { value->isComplete(); }) {
        if (value && !value->isComplete())
            return std::nullopt;
    }
    return value;
}

/// Appends `text` as one JSON string, byte for byte as `encode` writes it, without building a document.
void appendQuoted(std::string& out, std::string_view text);

/// Always valid JSON: bytes that are not UTF-8 become U+FFFD.
template <class Value>
std::string encode(const Value& value)
{
    // One member list serves both directions, so it cannot be const; writing never changes the value.
    auto& source = const_cast<Value&>(value);
    return JsonValue::write([&source](JsonValue& json) { return json.transfer(source); });
}

/// The text of `encode(value)` as one JSON string, as `appendQuoted` writes it, written in one pass.
template <class Value>
std::string encodeQuoted(const Value& value)
{
    auto& source = const_cast<Value&>(value);
    return JsonValue::write([&source](JsonValue& json) { return json.transfer(source); }, true);
}

} // namespace kelvaro
