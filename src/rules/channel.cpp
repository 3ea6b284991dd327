/*
 * Converts channel frames between JSON text and structures, and channel names between text and
 * their parts. Incoming text goes through a single forward pass that keeps three members and only
 * checks the others. Outgoing frames carry their data either as a JSON object or as a quoted
 * string, the latter mostly written into one buffer of precomputed size. The `members` methods
 * list the JSON names of the messages that travel with these frames.
 */
#include "rules/channel.h"

#include "rules/json.h"
#include "rules/json_text.h"
#include "rules/text.h"

#include <charconv>

namespace kelvaro {

namespace {

constexpr std::string_view presencePrefix = "presence-";
constexpr std::string_view privatePrefix = "private-";

// Serves only the form where data is embedded as JSON; the quoted form is written by hand further
// down.
struct WireFrame {
    std::string event;
    std::optional<std::string> channel;
    RawJson data;

    void members(JsonValue& json)
    {
        json("event", event);
        json("channel", channel);
        json("data", data);
    }
};

/// Reads a frame without building a document, since every frame that arrives passes through here: its
/// members are taken as `decode` would take them, and the rest is only checked to be JSON.
class FrameReader {
public:
    // Keeps a view and not a copy, so the text must outlive the reader. The position is not reset,
    // so a reader is good for one frame.
    explicit FrameReader(std::string_view text) : text_(text) {}

    // Walks the outer object member by member and gives nothing at the first fault. An event that
    // is absent or empty also makes the frame invalid, so "{}" is refused although it is proper
    // JSON.
    std::optional<ChannelFrame> frame()
    {
        ChannelFrame frame;
        // As the library does, a byte order mark may lead.
        if (text_.starts_with("\xEF\xBB\xBF"))
            at_ = 3;
        space();
        if (!take('{'))
            return std::nullopt;
        space();
        if (!take('}')) {
            do {
                space();
                // Fresh for each member, because `string` appends to what it is given.
                std::string name;
                if (!string(&name))
                    return std::nullopt;
                space();
                if (!take(':'))
                    return std::nullopt;
                space();
                // A member named twice counts as its last.
                const bool read = name == "event"     ? text(frame.event)
                                  : name == "channel" ? optionalText(frame.channel)
                                  : name == "data"    ? data(frame.data)
                                                      : value(1);
                if (!read)
                    return std::nullopt;
                space();
            } while (take(','));
            if (!take('}'))
                return std::nullopt;
        }
        space();
        // The library takes a zero byte for the end of the text.
        if ((at_ != text_.size() && text_[at_] != '\0') || frame.event.empty())
            return std::nullopt;
        return frame;
    }

private:
    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    // Gives a zero byte at the end of the text, so callers can test a character without checking
    // the length first. No token begins with zero, so the end simply fails to match.
    char next() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    // Moves on only when the character matches. It skips no spaces; callers do that themselves.
    bool take(char c)
    {
        if (next() != c)
            return false;
        ++at_;
        return true;
    }

    void space() { at_ = jsontext::endOfSpace(text_, at_); }

    /// A text, or a whole number as its digits; anything else leaves it empty. `present` tells which.
    bool text(std::string& out, bool* present = nullptr)
    {
        // `string` appends, so without this a repeated member would be joined to the earlier value
        // instead of replacing it.
        out.clear();
        bool found = false;
        bool read = false;
        if (next() == '"') {
            read = string(&out);
            found = true;
        } else if (next() == '-' || isDigit(next())) {
            // Remembered because `number` moves the position, and the digits are cut out
            // afterwards.
            const std::size_t start = at_;
            bool whole = false;
            read = number(&whole);
            // 1.5 is read successfully but is not whole, so the text stays empty and the frame can
            // still be valid.
            found = read && whole;
            if (found)
                wholeNumber(text_.substr(start, at_ - start), out);
        } else {
            // A null, boolean, array or object is checked and passed over, leaving the text empty.
            read = value(1);
        }
        if (present != nullptr)
            *present = found;
        return read;
    }

    // Tells an empty text from none: "" gives an empty channel, while null or an object gives no
    // channel. Returns false only when the JSON itself is faulty.
    bool optionalText(std::optional<std::string>& out)
    {
        std::string read;
        bool present = false;
        if (!text(read, &present))
            return false;
        out = present ? std::optional(std::move(read)) : std::nullopt;
        return true;
    }

    /// An object as its text, or what a text or a whole number holds.
    bool data(std::string& out)
    {
        if (next() != '{')
            return text(out);
        // The object is checked first and then copied exactly as it stands, with its spaces and
        // escapes.
        const std::size_t start = at_;
        if (!value(1))
            return false;
        out.assign(text_.substr(start, at_ - start));
        return true;
    }

    /// The digits of a number that `endOfNumber` found whole, as the library gives them.
    static void wholeNumber(std::string_view digits, std::string& out)
    {
        const char* const end = digits.data() + digits.size();
        // Going through a number normalises the digits, so "-0" comes out as "0". One above the
        // signed range, such as 9223372036854775808, fails here and is read as unsigned below.
        if (std::int64_t number = 0; std::from_chars(digits.data(), end, number).ec == std::errc{}) {
            out = std::to_string(number);
            return;
        }
        std::uint64_t large = 0;
        std::from_chars(digits.data(), end, large);
        out = std::to_string(large);
    }

    // Checks one value of any kind, chosen by its first character, and leaves the position behind
    // it. Spaces before it must already be skipped. `depth` counts the containers around it,
    // starting at 1 for a member of the frame.
    bool value(int depth)
    {
        switch (next()) {
        case '"': return string(nullptr);
        case '{': return container(depth, '}', true);
        case '[': return container(depth, ']', false);
        case 't': return word("true");
        case 'f': return word("false");
        case 'n': return word("null");
        // Whatever starts no other kind lands here, including the end of the text, and `number`
        // refuses it if it is no number.
        default: return number();
        }
    }

    // Objects and arrays share this loop; an object only adds a name and a colon before each
    // value.
    bool container(int depth, char close, bool isObject)
    {
        // `value` and `container` call each other, so this limit keeps deeply nested input from
        // using up the stack.
        if (depth >= jsontext::deepestNesting)
            return false;
        // Steps over the opening bracket that `value` has seen but not taken.
        ++at_;
        space();
        if (take(close))
            return true;
        do {
            space();
            if (isObject) {
                if (!string(nullptr))
                    return false;
                space();
                if (!take(':'))
                    return false;
                space();
            }
            if (!value(depth + 1))
                return false;
            space();
        } while (take(','));
        return take(close);
    }

    // `substr` stops at the end of the text, so a cut-off word just compares unequal. Letters
    // straight after the word are left for the caller, which then finds neither a comma nor a
    // closing bracket.
    bool word(std::string_view expected)
    {
        if (text_.substr(at_, expected.size()) != expected)
            return false;
        at_ += expected.size();
        return true;
    }

    // Moves the position only on success, and reports through `whole` whether the number is an
    // integer.
    bool number(bool* whole = nullptr)
    {
        bool isWhole = false;
        const std::optional<std::size_t> end = jsontext::endOfNumber(text_, at_, isWhole);
        if (!end)
            return false;
        at_ = *end;
        if (whole != nullptr)
            *whole = isWhole;
        return true;
    }

    /// Checks a string and, unless `out` is null, adds what it holds.
    bool string(std::string* out)
    {
        if (next() != '"')
            return false;
        bool escaped = false;
        // `escaped` is there because the call requires it; its value is not used here.
        const std::optional<std::size_t> end = jsontext::endOfString(text_, at_, escaped, out);
        if (!end)
            return false;
        at_ = *end;
        return true;
    }

    std::string_view text_;
    // The next character to read. Anything before it has already been accepted.
    std::size_t at_ = 0;
};

// A name without the prefix gives no pieces at all, so the callers' check of the count refuses it
// along with names of the wrong shape.
std::vector<std::string> piecesAfter(std::string_view prefix, std::string_view name)
{
    return name.starts_with(prefix) ? split(name.substr(prefix.size()), "@") : std::vector<std::string>{};
}

} // namespace

std::optional<ChannelFrame> decodeFrame(std::string_view text)
{
    return FrameReader(text).frame();
}

// For the object form `frame.data` must itself be JSON, as it is embedded and not quoted.
// Otherwise it is escaped and quoted first, then handed to `encodeQuotedFrame`.
std::string encodeFrame(const ChannelFrame& frame, DataForm form)
{
    if (form == DataForm::object)
        return encode(WireFrame{frame.event, frame.channel, {frame.data}});
    std::string data;
    appendQuoted(data, frame.data);
    return encodeQuotedFrame(frame.event, frame.channel, data);
}

// `quotedData` must already carry its quotes and escapes, because both paths copy it unchanged.
std::string encodeQuotedFrame(std::string_view event, std::optional<std::string_view> channel,
                              std::string_view quotedData)
{
    // The members in the order that `encode` gives them. Names of channels and events mostly need no
    // escapes, and then the frame is written in one piece.
    const auto isPlain = [](std::string_view name) { return jsontext::endOfPlain(name, 0) == name.size(); };
    // One name that needs escapes is enough to take the slower path, since the length computed
    // further down counts names as they are.
    if ((channel && !isPlain(*channel)) || !isPlain(event)) {
        std::string text = "{";
        if (channel) {
            text += R"("channel":)";
            appendQuoted(text, *channel);
            text += ',';
        }
        text += R"("data":)";
        text += quotedData;
        text += R"(,"event":)";
        appendQuoted(text, event);
        text += '}';
        return text;
    }
    constexpr std::string_view channelName = R"({"channel":")";
    constexpr std::string_view dataName = R"("data":)";
    constexpr std::string_view eventName = R"(,"event":")";
    // The sum must cover everything written below, because the raw pointer checks no bounds. With
    // a channel it is exact; without one it is 13 characters too long.
    std::string text(channelName.size() + (channel ? channel->size() : 0) + 2 + dataName.size() +
                         quotedData.size() + eventName.size() + event.size() + 2,
                     '\0');
    char* to = text.data();
    *to++ = '{';
    if (channel) {
        // Skips the brace that starts `channelName`, since it has just been written for both
        // cases.
        to = std::copy(channelName.begin() + 1, channelName.end(), to);
        to = std::copy(channel->begin(), channel->end(), to);
        *to++ = '"';
        *to++ = ',';
    }
    to = std::copy(dataName.begin(), dataName.end(), to);
    to = std::copy(quotedData.begin(), quotedData.end(), to);
    to = std::copy(eventName.begin(), eventName.end(), to);
    to = std::copy(event.begin(), event.end(), to);
    *to++ = '"';
    *to++ = '}';
    // Cuts off the zero bytes that remain when there is no channel.
    text.resize(static_cast<std::size_t>(to - text.data()));
    return text;
}

void ConnectionEstablished::members(JsonValue& json)
{
    json("activity_timeout", activity_timeout);
    json("socket_id", socket_id);
}

// Joins socket, channel and, if present, channel data with colons. Absent data adds no trailing
// colon, while data that is present but empty does.
std::string SubscribeRequest::textToSign(std::string_view socketId) const
{
    return std::string(socketId) + ":" + channel + (channel_data ? ":" + *channel_data : "");
}

// `auth` travels beside the channel and its data but is not part of what `textToSign` returns.
void SubscribeRequest::members(JsonValue& json)
{
    json("channel", channel);
    json("auth", auth);
    json("channel_data", channel_data);
}

void PresenceIdentity::members(JsonValue& json)
{
    json("user_id", user_id);
}

void ChannelError::members(JsonValue& json)
{
    json("code", code);
    json("message", message);
}

// "presence-a@b@c" gives token a, stamp b and version c. Any other number of pieces gives nothing.
std::optional<PresenceChannel> PresenceChannel::parse(std::string_view name)
{
    const auto pieces = piecesAfter(presencePrefix, name);
    if (pieces.size() != 3)
        return std::nullopt;
    return PresenceChannel{pieces[0], pieces[1], pieces[2]};
}

// The reverse of `parse`, provided that no part contains "@"; one that did would split into too
// many pieces when read back.
std::string PresenceChannel::name() const
{
    return std::string(presencePrefix) + token + "@" + stamp + "@" + version;
}

// Expects exactly two pieces after "private-": the duel's id and the secret. Neither is checked
// further here.
std::optional<DuelChannel> DuelChannel::parse(std::string_view name)
{
    const auto pieces = piecesAfter(privatePrefix, name);
    if (pieces.size() != 2)
        return std::nullopt;
    return DuelChannel{DuelId(pieces[0]), pieces[1]};
}

// Must keep the prefix, order and separator that `parse` expects.
std::string DuelChannel::name() const
{
    return std::string(privatePrefix) + duel.text() + "@" + secret;
}

} // namespace kelvaro
