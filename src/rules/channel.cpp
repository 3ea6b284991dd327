#include "rules/channel.h"

#include "rules/json.h"
#include "rules/text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace kelvaro {

namespace {

constexpr std::string_view presencePrefix = "presence-";
constexpr std::string_view privatePrefix = "private-";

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
    explicit FrameReader(std::string_view text) : text_(text) {}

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
    static constexpr int deepestNesting = 64;

    static bool isDigit(char c) { return c >= '0' && c <= '9'; }

    /// Stands for itself in a string: printable ASCII but for the quote and the backslash.
    static bool isPlain(char c)
    {
        static constexpr auto table = [] {
            std::array<bool, 256> plain{};
            for (unsigned byte = 0x20; byte < 0x80; ++byte)
                plain[byte] = byte != '"' && byte != '\\';
            return plain;
        }();
        return table[static_cast<unsigned char>(c)];
    }

    char next() const { return at_ < text_.size() ? text_[at_] : '\0'; }

    bool take(char c)
    {
        if (next() != c)
            return false;
        ++at_;
        return true;
    }

    void space()
    {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
            ++at_;
    }

    /// A text, or a whole number as its digits; anything else leaves it empty. `present` tells which.
    bool text(std::string& out, bool* present = nullptr)
    {
        out.clear();
        bool found = false;
        bool read = false;
        if (next() == '"') {
            read = string(&out);
            found = true;
        } else if (next() == '-' || isDigit(next())) {
            const std::size_t start = at_;
            read = number();
            found = read && wholeNumber(text_.substr(start, at_ - start), out);
        } else {
            read = value(1);
        }
        if (present != nullptr)
            *present = found;
        return read;
    }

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
        const std::size_t start = at_;
        if (!value(1))
            return false;
        out.assign(text_.substr(start, at_ - start));
        return true;
    }

    static bool wholeNumber(std::string_view digits, std::string& out)
    {
        const auto whole = [&digits](auto& number) {
            const char* end = digits.data() + digits.size();
            const auto [stop, error] = std::from_chars(digits.data(), end, number);
            return stop == end && error == std::errc{};
        };
        if (std::int64_t number = 0; whole(number))
            out = std::to_string(number);
        else if (std::uint64_t large = 0; whole(large))
            out = std::to_string(large);
        else
            return false;
        return true;
    }

    bool value(int depth)
    {
        switch (next()) {
        case '"': return string(nullptr);
        case '{': return container(depth, '}', true);
        case '[': return container(depth, ']', false);
        case 't': return word("true");
        case 'f': return word("false");
        case 'n': return word("null");
        default: return number();
        }
    }

    bool container(int depth, char close, bool isObject)
    {
        if (depth >= deepestNesting)
            return false;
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

    bool word(std::string_view expected)
    {
        if (text_.substr(at_, expected.size()) != expected)
            return false;
        at_ += expected.size();
        return true;
    }

    /// Also refuses what no double holds, as the library does.
    bool number()
    {
        const std::size_t start = at_;
        const auto digits = [this] {
            const std::size_t first = at_;
            while (isDigit(next()))
                ++at_;
            return at_ - first;
        };
        take('-');
        if (take('0')) {
            if (isDigit(next()))
                return false;
        } else if (digits() == 0) {
            return false;
        }
        const std::size_t whole = at_ - start;
        if (take('.') && digits() == 0)
            return false;
        bool scaled = false;
        if (next() == 'e' || next() == 'E') {
            scaled = true;
            ++at_;
            if (!take('+'))
                take('-');
            if (digits() == 0)
                return false;
        }
        constexpr std::size_t safeDigits = 300;
        if (!scaled && whole <= safeDigits)
            return true;
        const std::string token(text_.substr(start, at_ - start));
        return std::isfinite(std::strtod(token.c_str(), nullptr));
    }

    /// Checks a string and, unless `out` is null, gives what it holds.
    bool string(std::string* out)
    {
        if (!take('"'))
            return false;
        std::size_t plain = at_;
        for (;;) {
            while (at_ < text_.size() && isPlain(text_[at_]))
                ++at_;
            if (at_ >= text_.size())
                return false;
            const auto c = static_cast<unsigned char>(text_[at_]);
            if (c == '"')
                break;
            if (c < 0x20)
                return false;
            if (c >= 0x80) {
                const std::size_t length = utf8Length(at_);
                if (length == 0)
                    return false;
                at_ += length;
                continue;
            }
            if (out != nullptr)
                out->append(text_.substr(plain, at_ - plain));
            ++at_;
            if (!escape(out))
                return false;
            plain = at_;
        }
        if (out != nullptr)
            out->append(text_.substr(plain, at_ - plain));
        ++at_;
        return true;
    }

    bool escape(std::string* out)
    {
        const char c = next();
        ++at_;
        char plain = 0;
        switch (c) {
        case '"': plain = '"'; break;
        case '\\': plain = '\\'; break;
        case '/': plain = '/'; break;
        case 'b': plain = '\b'; break;
        case 'f': plain = '\f'; break;
        case 'n': plain = '\n'; break;
        case 'r': plain = '\r'; break;
        case 't': plain = '\t'; break;
        case 'u': return codePoint(out);
        default: return false;
        }
        if (out != nullptr)
            *out += plain;
        return true;
    }

    bool codePoint(std::string* out)
    {
        std::optional<unsigned> unit = hexUnit();
        if (!unit || (*unit >= 0xDC00 && *unit <= 0xDFFF))
            return false;
        unsigned point = *unit;
        if (point >= 0xD800 && point <= 0xDBFF) {
            if (!take('\\') || !take('u'))
                return false;
            const std::optional<unsigned> low = hexUnit();
            if (!low || *low < 0xDC00 || *low > 0xDFFF)
                return false;
            point = 0x10000 + ((point - 0xD800) << 10U) + (*low - 0xDC00);
        }
        if (out != nullptr)
            appendUtf8(*out, point);
        return true;
    }

    std::optional<unsigned> hexUnit()
    {
        if (text_.size() - at_ < 4)
            return std::nullopt;
        unsigned unit = 0;
        for (const char c : text_.substr(at_, 4)) {
            const auto digit = static_cast<unsigned>(isDigit(c)             ? c - '0'
                                                     : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                     : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                                            : -1);
            if (digit > 15)
                return std::nullopt;
            unit = unit << 4U | digit;
        }
        at_ += 4;
        return unit;
    }

    static void appendUtf8(std::string& out, unsigned point)
    {
        const auto byte = [&out](unsigned value) { out += static_cast<char>(value); };
        if (point < 0x80) {
            byte(point);
        } else if (point < 0x800) {
            byte(0xC0U | point >> 6U);
            byte(0x80U | (point & 0x3FU));
        } else if (point < 0x10000) {
            byte(0xE0U | point >> 12U);
            byte(0x80U | (point >> 6U & 0x3FU));
            byte(0x80U | (point & 0x3FU));
        } else {
            byte(0xF0U | point >> 18U);
            byte(0x80U | (point >> 12U & 0x3FU));
            byte(0x80U | (point >> 6U & 0x3FU));
            byte(0x80U | (point & 0x3FU));
        }
    }

    /// How many bytes of well-formed UTF-8 begin at `at`, or zero.
    std::size_t utf8Length(std::size_t at) const
    {
        const auto byte = [this](std::size_t index) {
            return index < text_.size() ? static_cast<unsigned char>(text_[index]) : 0U;
        };
        const unsigned lead = byte(at);
        std::size_t length = 0;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4;
        else
            return 0;
        // Neither an overlong form, nor a surrogate, nor past U+10FFFF.
        low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : low;
        high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : high;
        if (byte(at + 1) < low || byte(at + 1) > high)
            return 0;
        for (std::size_t index = 2; index < length; ++index) {
            if ((byte(at + index) & 0xC0U) != 0x80U)
                return 0;
        }
        return length;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

std::vector<std::string> piecesAfter(std::string_view prefix, std::string_view name)
{
    return name.starts_with(prefix) ? split(name.substr(prefix.size()), "@") : std::vector<std::string>{};
}

} // namespace

std::optional<ChannelFrame> decodeFrame(std::string_view text)
{
    return FrameReader(text).frame();
}

std::string encodeFrame(const ChannelFrame& frame, DataForm form)
{
    if (form == DataForm::object)
        return encode(WireFrame{frame.event, frame.channel, {frame.data}});
    std::string data;
    appendQuoted(data, frame.data);
    return encodeQuotedFrame(frame.event, frame.channel, data);
}

std::string encodeQuotedFrame(std::string_view event, const std::optional<std::string>& channel,
                              std::string_view quotedData)
{
    // The members in the order that `encode` gives them.
    std::string text;
    text.reserve(quotedData.size() + event.size() + channel.value_or("").size() + 48);
    text += '{';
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

void ConnectionEstablished::members(JsonValue& json)
{
    json("socket_id", socket_id);
    json("activity_timeout", activity_timeout);
}

std::string SubscribeRequest::textToSign(std::string_view socketId) const
{
    return std::string(socketId) + ":" + channel + (channel_data ? ":" + *channel_data : "");
}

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

std::optional<PresenceChannel> PresenceChannel::parse(std::string_view name)
{
    const auto pieces = piecesAfter(presencePrefix, name);
    if (pieces.size() != 3)
        return std::nullopt;
    return PresenceChannel{pieces[0], pieces[1], pieces[2]};
}

std::string PresenceChannel::name() const
{
    return std::string(presencePrefix) + token + "@" + stamp + "@" + version;
}

std::optional<DuelChannel> DuelChannel::parse(std::string_view name)
{
    const auto pieces = piecesAfter(privatePrefix, name);
    if (pieces.size() != 2)
        return std::nullopt;
    return DuelChannel{DuelId(pieces[0]), pieces[1]};
}

std::string DuelChannel::name() const
{
    return std::string(privatePrefix) + duel.text() + "@" + secret;
}

} // namespace kelvaro
