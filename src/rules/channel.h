// The real-time channel protocol (Pusher, version 7): its frames, its own events and the channels' names.
#pragma once

#include "rules/ids.h"
#include "rules/record.h"

namespace kelvaro {

inline constexpr int channelProtocolVersion = 7;

/// The name of a channel event, tied to the record that it carries.
template <class Data>
struct ChannelEvent {
    std::string_view name;
};

struct ChannelFrame {
    std::string event;
    std::optional<std::string> channel;
    std::string data; ///< JSON text; empty when the frame carries none.
};

/// The service sends `data` as a text that holds JSON; clients send it as an object.
enum class DataForm { text, object };

/// Takes `data` in either form. Nothing when the text is not an object that names an event.
std::optional<ChannelFrame> decodeFrame(std::string_view text);
std::string encodeFrame(const ChannelFrame& frame, DataForm form);
/// The text form, for data already written as the JSON string that holds it.
std::string encodeQuotedFrame(std::string_view event, std::optional<std::string_view> channel,
                              std::string_view quotedData);

struct ConnectionEstablished {
    std::string socket_id;
    std::optional<std::chrono::seconds> activity_timeout;

    void members(JsonValue& json);
};

struct SubscribeRequest {
    std::string channel;
    std::string auth; ///< The key, ":" and the hexadecimal HMAC-SHA256 of `textToSign`.
    std::optional<std::string> channel_data; ///< An encoded `PresenceIdentity`, on presence channels.

    std::string textToSign(std::string_view socketId) const;
    void members(JsonValue& json);
};

struct PresenceIdentity {
    std::string user_id; ///< The session token.

    void members(JsonValue& json);
};

struct ChannelError {
    std::optional<int> code;
    std::string message;

    void members(JsonValue& json);
};

namespace events {

inline constexpr ChannelEvent<ConnectionEstablished> connectionEstablished{"pusher:connection_established"};
inline constexpr ChannelEvent<SubscribeRequest> subscribe{"pusher:subscribe"};
inline constexpr ChannelEvent<NoData> subscriptionSucceeded{"pusher_internal:subscription_succeeded"};
inline constexpr ChannelEvent<NoData> ping{"pusher:ping"};
inline constexpr ChannelEvent<NoData> pong{"pusher:pong"};
inline constexpr ChannelEvent<ChannelError> error{"pusher:error"};

} // namespace events

/// "presence-TOKEN@STAMP@VERSION"
struct PresenceChannel {
    std::string token;
    std::string stamp;
    std::string version;

    static std::optional<PresenceChannel> parse(std::string_view name);
    std::string name() const;
};

/// "private-DUEL@SECRET"
struct DuelChannel {
    DuelId duel;
    std::string secret;

    static std::optional<DuelChannel> parse(std::string_view name);
    std::string name() const;
};

} // namespace kelvaro
