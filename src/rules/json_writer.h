// Writes JSON text straight out, without a document.
#pragma once

#include "rules/json.h"
#include "rules/json_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvaro::jsontext {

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
