// The open sockets, what each has subscribed to, and the way out to them.
#pragma once

#include "rules/channel.h"
#include "rules/json.h"
#include "server/core/support/timers.h"

#include <unordered_map>
#include <vector>

namespace kelvaro::server {

/// The codes of "pusher:error", and of the close frames that the server sends.
enum class ChannelCode {
    done = 1000,
    unknownKey = 4001,
    unsupportedProtocol = 4007,
    unauthorised = 4009,
    malformed = 4300,
    tooManyEvents = 4301,
};

struct Connection {
    enum class Role {
        newcomer, ///< May subscribe.
        presence,
        duellist,
        stranger, ///< Was turned away, and is only waited for to close.
    };

    Role role = Role::newcomer;
    UserId user = 0;
    std::string channel; ///< A socket holds one subscription.
    Timer expiry;        ///< Runs while it holds none that counts.
    SteadyTime secondBegan;
    int messagesThisSecond = 0;
    /// While its presence subscription is being read, what the socket says waits, in order.
    bool joining = false;
    std::vector<std::string> waiting;

    void admit(Role as, UserId player)
    {
        role = as;
        user = player;
        expiry.cancel();
    }
};

class Sockets {
public:
    Sockets(Host& host, Timers& timers) : host_(host), timers_(timers) {}

    Connection& add(SocketId socket);

    /// Null once the socket is closed or forgotten.
    Connection* find(SocketId socket);
    void forget(SocketId socket) { connections_.erase(socket); }
    void close(SocketId socket, ChannelCode code);

    /// Takes away whatever role the socket had and closes it after a while, unless it gets another. Closing
    /// at once would only make the game reconnect.
    void setAside(SocketId socket, Connection::Role role);

    /// The event names the channel that the socket has subscribed to, if any.
    template <class Data>
    void send(SocketId socket, ChannelEvent<Data> event, const Data& data = {})
    {
        sendQuoted(socket, event.name, encodeQuoted(data));
    }

    /// `data` is the JSON text of the data as one JSON string, as `encodeQuoted` writes it.
    void sendQuoted(SocketId socket, std::string_view event, std::string_view data);
    void sendError(SocketId socket, ChannelCode code, std::string message);

    /// Keeps back whatever is sent or closed during `action` until it has ended.
    void holdDuring(const std::function<void()>& action);

    /// Lets what was sent so far leave at once, rather than once the core has done all that it is doing.
    void flush();

private:
    void output(std::function<void()> step);
    void release();

    Host& host_;
    Timers& timers_;
    std::unordered_map<SocketId, Connection> connections_;
    std::optional<std::vector<std::function<void()>>> held_;
};

} // namespace kelvaro::server
