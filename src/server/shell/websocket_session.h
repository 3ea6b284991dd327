// A WebSocket connection, and the switchboard that finds it by its id.
#pragma once

#include "server/shell/forwarding.h"
#include "server/shell/frames.h"
#include "server/shell/gathering_socket.h"
#include "server/shell/room.h"
#include "server/shell/transport.h"

#include <boost/asio/basic_waitable_timer.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>

#include <array>
#include <chrono>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kelvaro::server {

class WebSocketSession;

struct Switchboard {
    Transport::Handlers handlers;
    Forwarding forwarding;
    /// How long a WebSocket may say nothing.
    Duration silence{};
    std::unordered_map<SocketId, std::shared_ptr<WebSocketSession>> sockets;
    SocketId lastSocket = 0;

    /// Only a session's own reads and timers finish it, so what is found lives through a call made to it.
    WebSocketSession* find(SocketId socket) const
    {
        const auto found = sockets.find(socket);
        return found == sockets.end() ? nullptr : found->second.get();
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
    /// What a socket has just given, which its session takes before anything else runs. Most reads take
    /// all there is at once.
    std::array<char, 4096> received{};
};

/// Kept small, since a busy server holds thousands: no compression, and no buffer between messages but for
/// a frame that has not come whole. The frames are read and written here, straight on the socket; what
/// Beast still does is to refuse an upgrade that is not one.
///
/// The switchboard owns the session and nothing that waits keeps it alive, so that a session always goes
/// when it is finished; closing has a deadline.
class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
public:
    using Request = boost::beast::http::request<boost::beast::http::string_body>;

    WebSocketSession(Socket socket, Switchboard& board, Room::Place place);

    /// `early` is what came after the upgrade request in the same read: the start of the first frames.
    void accept(const Request& upgrade, boost::asio::const_buffer early);

    void send(std::string_view text);
    void close(int code);

private:
    /// Reads what the socket holds, then waits for more.
    void readable();
    void waitForInput();
    /// Takes the frames that `bytes` completes; false once the session reads no more frames.
    bool take(char* bytes, std::size_t size);
    /// False once the session reads no more frames.
    bool frame(const frames::Head& head, char* payload);
    bool closeFrame(std::string_view payload);
    void control(frames::Opcode opcode, std::string_view payload);
    /// Sends a close frame, unless one has gone, and ends the connection once the peer has closed its side.
    void fail(std::uint16_t code);
    void shutDown();
    void heard();
    void watchSilence(Duration after);
    void silence();
    void linger();
    /// The pending read then fails, which finishes the session.
    void drop();
    void finish();

    GatheringSocket socket_;
    boost::asio::basic_waitable_timer<std::chrono::steady_clock,
                                      boost::asio::wait_traits<std::chrono::steady_clock>,
                                      boost::asio::io_context::executor_type>
        timer_;
    /// Tells the current wait of the timer from those it replaced.
    std::uint32_t timerWait_ = 0;
    Switchboard& board_;
    SocketId id_;
    Room::Place place_;
    /// A frame that has not come whole.
    std::string partial_;
    /// A message in more than one frame, so far.
    std::string message_;
    std::size_t utf8Checked_ = 0;
    std::chrono::steady_clock::time_point heardAt_;
    std::optional<std::uint16_t> closeCode_;
    bool continuing_ = false;
    bool binary_ = false;
    bool pinged_ = false;
    bool shutDown_ = false;
    bool lingering_ = false;
};

} // namespace kelvaro::server
