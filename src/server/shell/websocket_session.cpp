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
    // The reply to the upgrade leaves with the first frames.
    stream_.next_layer().hold();
    stream_.async_accept(
        upgrade, [self = shared_from_this(), target = std::string(upgrade.target())](error_code failure) {
            if (failure)
                return self->stream_.next_layer().release();
            self->board_.sockets.emplace(self->id_, self);
            self->board_.handlers.socketOpened(self->id_, target);
            if (self->unsent_.empty())
                self->stream_.next_layer().release();
            self->read();
        });
}

void WebSocketSession::send(std::string text)
{
    if (closeCode_)
        return;
    unsentBytes_ += text.size();
    if (unsentBytes_ + stream_.next_layer().unsentBytes() > maxUnsentBytes)
        return drop();
    unsent_.push_back(std::move(text));
    if (unsent_.size() == 1)
        write();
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
    if (unsent_.empty())
        write();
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
            board_.handlers.textReceived(id_, message);
    }
    read();
}

void WebSocketSession::write()
{
    if (unsent_.empty()) {
        stream_.next_layer().release();
        if (closeCode_)
            stream_.async_close(*closeCode_, [](error_code) {});
        return;
    }
    stream_.next_layer().hold();
    stream_.async_write(asio::buffer(unsent_.front()),
                        [self = shared_from_this()](error_code failure, std::size_t count) {
                            if (failure)
                                return self->drop();
                            self->unsentBytes_ -= count;
                            self->unsent_.pop_front();
                            self->write();
                        });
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
        board_.handlers.socketClosed(id_);
}

} // namespace kelvaro::server
