// A WebSocket connection, and the switchboard that finds it by its id.
#pragma once

#include "server/shell/forwarding.h"
#include "server/shell/gathering_socket.h"
#include "server/shell/room.h"
#include "server/shell/transport.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kelvaro::server {

class WebSocketSession;

struct Switchboard {
    Transport::Handlers handlers;
    Forwarding forwarding;
    std::unordered_map<SocketId, std::shared_ptr<WebSocketSession>> sockets;
    SocketId lastSocket = 0;

    std::shared_ptr<WebSocketSession> find(SocketId socket) const
    {
        const auto found = sockets.find(socket);
        return found == sockets.end() ? nullptr : found->second;
    }

    /// Runs a handler; what it sends to each socket then leaves in one write, before anything else runs.
    template <class Action>
    void deliver(Action&& action)
    {
        ++delivering;
        try {
            std::forward<Action>(action)();
        } catch (...) {
            if (--delivering == 0)
                flush();
            throw;
        }
        if (--delivering == 0)
            flush();
    }

    /// What was sent outside any handler leaves at once.
    void sentTo(GatheringSocket socket)
    {
        unflushed.push_back(std::move(socket));
        if (delivering == 0)
            flush();
    }

    void flush()
    {
        for (GatheringSocket& socket : std::exchange(unflushed, {}))
            socket.flush();
    }

    int delivering = 0;
    std::vector<GatheringSocket> unflushed;
};

/// Kept small, since a busy server holds thousands: no compression, and no buffer between messages.
///
/// A bad frame that arrives during the closing handshake leaves Beast's read and close waiting on each other
/// for good. So the switchboard owns the session, neither of the two keeps it alive, and closing has a
/// deadline.
class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
public:
    using Request = boost::beast::http::request<boost::beast::http::string_body>;

    WebSocketSession(Socket socket, Switchboard& board, Room::Place place);

    /// `early` is what came after the upgrade request in the same read: the start of the first frames.
    void accept(const Request& upgrade, boost::asio::const_buffer early);

    void send(std::string_view text);
    void close(int code);

private:
    void read();
    void received(std::string_view bytes);
    /// The pending read then fails, which finishes the session.
    void drop();
    void finish();

    static constexpr std::size_t readChunkBytes = 256;

    boost::beast::websocket::stream<GatheringSocket, false> stream_;
    boost::asio::steady_timer closing_;
    Switchboard& board_;
    SocketId id_;
    Room::Place place_;
    std::array<char, readChunkBytes> chunk_{};
    std::string message_;
    std::optional<std::uint16_t> closeCode_;
};

} // namespace kelvaro::server
