// What a real-time connection tells those who listen to it.
#pragma once

#include "engine/core/clock.h"
#include "engine/core/signal.h"
#include "rules/channel.h"
#include "rules/json.h"

namespace kelvaro {

/// One event that came over a channel.
struct ChannelMessage {
    std::string key;
    std::string data; ///< JSON text.

    /// The event's record, when this is that event and its data can be used.
    template <class Data>
    std::optional<Data> as(const ChannelEvent<Data>& event) const
    {
        return key == event.name ? decodeComplete<Data>(data) : std::nullopt;
    }
};

struct ChannelClose {
    int code = 0;
    std::string reason;
    bool asked = false; ///< It follows a `disconnect`.
    /// When the connection was given up: at the `disconnect` that asked for it, which a suspended game hears
    /// of only once it runs again; else when the close was heard.
    WallTime at{};
};

/// Whoever subscribed last is told first.
struct Observer {
    Signal<> open{CallOrder::NewestFirst};
    /// The subscription to the channel has succeeded.
    Signal<> connected{CallOrder::NewestFirst};
    Signal<ChannelMessage> message_received{CallOrder::NewestFirst};
    Signal<> ask_close{CallOrder::NewestFirst};
    /// Comes once for every connection, also for one that could never be made.
    Signal<ChannelClose> close{CallOrder::NewestFirst};
    Signal<> error{CallOrder::NewestFirst};

    /// Listens to one event of "rules/events.h" and hands `listener` its record.
    template <class Data, class Listener>
    Subscription addObs(Scope& owner, const ChannelEvent<Data>& event, Listener listener)
    {
        return message_received.connect(owner, [event, listener](const ChannelMessage& message) {
            if (const std::optional<Data> data = message.as(event))
                listener(*data);
        });
    }
};

/// A connection's default handler, which hears everything before the observers do.
class ChannelHandler {
public:
    virtual ~ChannelHandler() = default;

    virtual void CBOpen() {}
    virtual void CBConnected() = 0;
    virtual void CBMessageReceived(const ChannelMessage& message) = 0;
    virtual void CBClose(const ChannelClose& close) = 0;
    virtual void CBError() {}
};

} // namespace kelvaro
