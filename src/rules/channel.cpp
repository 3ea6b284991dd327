#include "rules/channel.h"

#include "rules/json.h"
#include "rules/text.h"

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

std::vector<std::string> piecesAfter(std::string_view prefix, std::string_view name)
{
    return name.starts_with(prefix) ? split(name.substr(prefix.size()), "@") : std::vector<std::string>{};
}

} // namespace

std::optional<ChannelFrame> decodeFrame(std::string_view text)
{
    std::optional<WireFrame> wire = decode<WireFrame>(text);
    if (!wire || wire->event.empty())
        return std::nullopt;
    std::string& data = wire->data.text;
    return ChannelFrame{std::move(wire->event), std::move(wire->channel),
                        data.starts_with('{') ? std::move(data) : decode<std::string>(data).value_or("")};
}

std::string encodeFrame(const ChannelFrame& frame, DataForm form)
{
    if (form == DataForm::object)
        return encode(WireFrame{frame.event, frame.channel, {frame.data}});
    // The members in the order that `encode` gives them.
    std::string text;
    text.reserve(frame.data.size() + frame.event.size() + frame.channel.value_or("").size() + 48);
    text += '{';
    if (frame.channel) {
        text += R"("channel":)";
        appendQuoted(text, *frame.channel);
        text += ',';
    }
    text += R"("data":)";
    appendQuoted(text, frame.data);
    text += R"(,"event":)";
    appendQuoted(text, frame.event);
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
