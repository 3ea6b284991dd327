// Reads a JSON text once into a flat list of its values.
#pragma once

#include "rules/json_text.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::jsontext {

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

} // namespace kelvaro::jsontext
