/*
 * Tracks the open connections and passes frames, closes and flushes to the host in the order of
 * the calls. While `holdDuring` runs an action they queue in `held_` instead, and go out once it
 * ends.
 */
#include "server/core/channels/sockets.h"

namespace kelvaro::server {
namespace {

constexpr std::chrono::seconds timeWithoutChannel{30};

} // namespace

Connection& Sockets::add(SocketId socket)
{
    Connection& connection = connections_[socket];
    setAside(socket, Connection::Role::newcomer);
    return connection;
}

Connection* Sockets::find(SocketId socket)
{
    const auto found = connections_.find(socket);
    return found == connections_.end() ? nullptr : &found->second;
}

void Sockets::close(SocketId socket, ChannelCode code)
{
    // The connection is forgotten at once, even when the closing itself is held back, so later
    // sends find no socket and a second close does nothing.
    if (connections_.erase(socket) > 0)
        output([this, socket, code] { host_.close(socket, static_cast<int>(code)); });
}

void Sockets::setAside(SocketId socket, Connection::Role role)
{
    if (Connection* connection = find(socket)) {
        connection->role = role;
        connection->user = 0;
        connection->channel.clear();
        connection->expiry =
            timers_.after(timeWithoutChannel, [this, socket] { close(socket, ChannelCode::unauthorised); });
    }
}

void Sockets::sendQuoted(SocketId socket, std::string_view event, std::string_view data)
{
    const Connection* connection = find(socket);
    if (connection == nullptr)
        return;
    std::optional<std::string_view> channel;
    if (!connection->channel.empty() && !event.starts_with("pusher:"))
        channel = connection->channel;
    // Encoded now, so that a held frame keeps its channel even if `setAside` clears it before the
    // release.
    std::string text = encodeQuotedFrame(event, channel, data);
    if (!held_)
        return host_.send(socket, std::move(text));
    held_->push_back(
        [this, socket, text = std::move(text)]() mutable { host_.send(socket, std::move(text)); });
}

void Sockets::sendError(SocketId socket, ChannelCode code, std::string message)
{
    send(socket, events::error, {static_cast<int>(code), std::move(message)});
}

void Sockets::flush()
{
    output([this] { host_.flush(); });
}

void Sockets::holdDuring(const std::function<void()>& action)
{
    if (held_)
        return action(); // the outer hold keeps it all back
    held_.emplace();
    try {
        action();
    } catch (...) {
        // Without this, `held_` would stay set after a failure and keep back all later output.
        release();
        throw;
    }
    release();
}

void Sockets::output(std::function<void()> step)
{
    if (held_)
        held_->push_back(std::move(step));
    else
        step();
}

void Sockets::release()
{
    // `held_` is reset first, so that whatever a step outputs goes straight out and not into the
    // list being run.
    if (const auto steps = std::exchange(held_, std::nullopt)) {
        for (const auto& step : *steps)
            step();
    }
}

} // namespace kelvaro::server
