#include "server/shell/websocket_session.h"

#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

namespace kelvaro::server {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using namespace std::chrono_literals;
using boost::system::error_code;

constexpr std::size_t maxMessageBytes = 10UL * 1024;
constexpr std::size_t maxUnsentBytes = 1024UL * 1024;

constexpr auto lingerTime = 2s;
constexpr auto handshakeTime = 10s;
/// A ping goes out after half of this.
constexpr auto silenceTime = 40s;

} // namespace

WebSocketSession::WebSocketSession(Socket socket, Switchboard& board, Room::Place place)
    : stream_(std::move(socket)), closing_(stream_.get_executor()), board_(board), id_(++board.lastSocket),
      place_(std::move(place))
{
    stream_.set_option(websocket::stream_base::timeout{handshakeTime, silenceTime, true});
    stream_.read_message_max(maxMessageBytes);
    stream_.auto_fragment(false);
}

void WebSocketSession::accept(const Request& upgrade, asio::const_buffer early)
{
    stream_.next_layer().putBack(early);
    // Beast's reply is only appended to the socket, and leaves with the first frames.
    error_code failure;
    stream_.accept(upgrade, failure);
    if (failure)
        return stream_.next_layer().flush();
    board_.sockets.emplace(id_, shared_from_this());
    board_.deliver([this, &upgrade] { board_.handlers.socketOpened(id_, upgrade.target()); });
    stream_.next_layer().flush();
    read();
}

void WebSocketSession::send(std::string_view text)
{
    // Nothing may follow a close frame, whichever side sent it first.
    if (closeCode_ || !stream_.is_open())
        return;
    if (text.size() + stream_.next_layer().unsentBytes() > maxUnsentBytes)
        return drop();
    // One unmasked text frame, as Beast writes a whole message.
    constexpr unsigned char finalText = 0x81;
    constexpr std::size_t shortest = 126;
    constexpr std::size_t longest = 0xFFFF;
    std::array<char, 10> head{static_cast<char>(finalText)};
    std::size_t headSize = 2;
    const auto bigEndian = [&head](std::size_t from, std::uint64_t value, std::size_t bytes) {
        for (std::size_t at = 0; at < bytes; ++at)
            head[from + at] = static_cast<char>(value >> (8 * (bytes - 1 - at)) & 0xFFU);
    };
    if (text.size() < shortest) {
        head[1] = static_cast<char>(text.size());
    } else if (text.size() <= longest) {
        head[1] = static_cast<char>(126);
        bigEndian(2, text.size(), 2);
        headSize = 4;
    } else {
        head[1] = static_cast<char>(127);
        bigEndian(2, text.size(), 8);
        headSize = 10;
    }
    GatheringSocket& socket = stream_.next_layer();
    const bool first = socket.append({head.data(), headSize});
    socket.append(text);
    if (first)
        board_.sentTo(socket);
}

void WebSocketSession::close(int code)
{
    if (closeCode_)
        return;
    closeCode_ = static_cast<std::uint16_t>(code);
    closing_.expires_after(lingerTime);
    closing_.async_wait([session = weak_from_this()](error_code) {
        if (const auto self = session.lock())
            self->finish();
    });
    // The close frame leaves after every frame sent before it.
    stream_.async_close(*closeCode_, [](error_code) {});
}

void WebSocketSession::read()
{
    stream_.async_read_some(asio::buffer(chunk_),
                            [session = weak_from_this()](error_code failure, std::size_t count) {
                                const auto self = session.lock();
                                if (!self)
                                    return;
                                if (failure)
                                    self->finish();
                                else
                                    self->received({self->chunk_.data(), count});
                            });
}

void WebSocketSession::received(std::string_view bytes)
{
    message_ += bytes;
    if (stream_.is_message_done()) {
        const std::string message = std::move(message_);
        message_.clear();
        if (!stream_.got_text())
            close(websocket::close_code::unknown_data);
        else if (!closeCode_)
            board_.deliver([this, &message] { board_.handlers.textReceived(id_, message); });
    }
    read();
}

void WebSocketSession::drop()
{
    error_code ignored;
    stream_.next_layer().next_layer().close(ignored);
}

void WebSocketSession::finish()
{
    drop();
    if (board_.sockets.erase(id_) > 0)
        board_.deliver([this] { board_.handlers.socketClosed(id_); });
}

} // namespace kelvaro::server
