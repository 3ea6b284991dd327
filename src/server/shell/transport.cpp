// Beast is slow to compile: keep policy and project headers out of the files of the shell that include it.
#include "server/shell/transport.h"

#include "server/shell/descriptor.h"
#include "server/shell/forwarding.h"
#include "server/shell/room.h"
#include "server/shell/websocket_session.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include <atomic>
#include <cerrno>
#include <optional>
#include <system_error>

namespace kelvaro::server {
namespace {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using namespace std::chrono_literals;
using asio::ip::tcp;
using boost::system::error_code;
using Request = http::request<http::string_body>;

constexpr std::size_t maxHeaderBytes = 8UL * 1024;
constexpr std::size_t maxBodyBytes = 64UL * 1024;
/// The parser's own limits pass over a chunked body's size lines and trailers, and it throws on a huge field.
constexpr std::size_t maxUnparsedBytes = 2 * maxHeaderBytes;

/// For a request to arrive whole, and again for its reply to leave.
constexpr auto exchangeTime = 30s;
constexpr auto lingerTime = 2s;
constexpr auto acceptPause = 100ms;
/// Descriptors kept from sockets, for the database, the files served, pipes and threads.
constexpr rlim_t otherDescriptors = 64;

std::size_t roomForSockets()
{
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return SIZE_MAX;
    return limit.rlim_cur > 2 * otherDescriptors ? limit.rlim_cur - otherDescriptors : limit.rlim_cur / 2;
}

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Socket socket, tcp::endpoint peer, Switchboard& board, Room::Place place)
        : socket_(std::move(socket)), peer_(std::move(peer)), deadline_(socket_.get_executor()),
          board_(board), place_(std::move(place))
    {
    }

    void read()
    {
        if (parser_) {
            response_ = {};
            sharedResponse_ = {};
            sharedBody_.reset();
        }
        parser_.emplace();
        parser_->header_limit(maxHeaderBytes);
        parser_->body_limit(maxBodyBytes);
        closeAfter(exchangeTime);
        // Waiting for a request, whether or not part of it has come, is idle: a flood of such connections
        // closes its own oldest first.
        place_.idle([session = weak_from_this()] {
            if (const auto self = session.lock()) {
                error_code ignored;
                self->socket_.close(ignored);
            }
        });
        http::async_read(socket_, buffer_, *parser_,
                         [self = shared_from_this()](error_code failure, std::size_t) {
                             self->place_.busy();
                             if (failure)
                                 self->refuse(failure);
                             else
                                 self->serve(self->parser_->release());
                         });
    }

private:
    void serve(Request request)
    {
        if (websocket::is_upgrade(request) && request.target().starts_with("/app/"))
            return std::make_shared<WebSocketSession>(std::move(socket_), board_, std::move(place_))
                ->accept(request, buffer_.data());

        // Every reply has its body, which a client that asked for none would take for the next reply.
        keepAlive_ = request.keep_alive() && request.method() != http::verb::head;
        abandoned_ = std::make_shared<std::atomic<bool>>(false);
        watchForHangUp();
        HttpRequest asked{.method = std::string(request.method_string()),
                          .target = std::string(request.target()),
                          .authorization = std::string(request[http::field::authorization]),
                          .body = std::move(request.body()),
                          .peer = board_.forwarding.callerOf(peer_.address(), forwardedFor(request)),
                          .abandoned = abandoned_};
        board_.deliver([this, &asked] {
            board_.handlers.request(
                asked, [self = shared_from_this()](HttpResponse reply) { self->write(std::move(reply)); });
        });
    }

    static std::string forwardedFor(const Request& request)
    {
        std::string list;
        const auto [first, end] = request.equal_range("X-Forwarded-For");
        for (auto line = first; line != end; ++line)
            list += (list.empty() ? "" : ",") + std::string(line->value());
        return list;
    }

    /// A caller that hangs up before its reply has given up on it, and what it asked for need not be done.
    void watchForHangUp()
    {
        socket_.async_wait(
            Socket::wait_read, [self = shared_from_this(), abandoned = abandoned_](error_code failure) {
                if (failure)
                    return;
                char byte = 0;
                const ssize_t peeked = recv(self->socket_.native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
                if (peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK))
                    *abandoned = true;
            });
    }

    void refuse(error_code failure)
    {
        const bool unreadable = failure.category() == error_code(http::error::bad_target).category();
        if (!unreadable || failure == http::error::end_of_stream)
            return;
        keepAlive_ = false;
        if (failure == http::error::header_limit || failure == http::error::buffer_overflow)
            write({431, "application/json", R"({"code":"headers_too_large","errors":[]})"});
        else if (failure == http::error::body_limit)
            write({413, "application/json", R"({"code":"body_too_large","errors":[]})"});
        else
            write({400, "application/json", R"({"code":"malformed_request","errors":[]})"});
    }

    void write(HttpResponse reply)
    {
        if (!reply.sharedBody) {
            response_.body() = std::move(reply.body);
            return write(response_, reply);
        }
        sharedBody_ = std::move(reply.sharedBody);
        sharedResponse_.body() = {sharedBody_->data(), sharedBody_->size()};
        write(sharedResponse_, reply);
    }

    template <class Body>
    void write(http::response<Body>& response, const HttpResponse& reply)
    {
        response.result(reply.status);
        response.keep_alive(keepAlive_);
        if (!reply.contentType.empty())
            response.set(http::field::content_type, reply.contentType);
        if (response.result() != http::status::no_content)
            response.prepare_payload();
        closeAfter(exchangeTime);
        http::async_write(socket_, response, [self = shared_from_this()](error_code failure, std::size_t) {
            if (failure)
                return;
            if (self->keepAlive_)
                return self->read();
            self->socket_.shutdown(Socket::shutdown_send, failure);
            self->closeAfter(lingerTime);
            self->discardInput();
        });
    }

    /// Closing with input unread would reset the connection, and the client might lose the reply.
    void discardInput()
    {
        buffer_.clear();
        socket_.async_read_some(buffer_.prepare(maxHeaderBytes),
                                [self = shared_from_this()](error_code failure, std::size_t) {
                                    if (!failure)
                                        self->discardInput();
                                });
    }

    void closeAfter(Duration delay)
    {
        deadline_.expires_after(delay);
        deadline_.async_wait([session = weak_from_this()](error_code failure) {
            if (const auto self = session.lock(); self && !failure) {
                if (self->abandoned_)
                    *self->abandoned_ = true;
                self->socket_.close(failure);
            }
        });
    }

    Socket socket_;
    tcp::endpoint peer_;
    asio::basic_waitable_timer<std::chrono::steady_clock, asio::wait_traits<std::chrono::steady_clock>,
                               asio::io_context::executor_type>
        deadline_;
    Switchboard& board_;
    Room::Place place_;
    boost::beast::flat_buffer buffer_{maxUnparsedBytes};
    std::optional<http::request_parser<http::string_body>> parser_;
    http::response<http::string_body> response_;
    /// For a body that other replies share, which it keeps alive until it has been sent.
    http::response<http::span_body<const char>> sharedResponse_;
    std::shared_ptr<const std::string> sharedBody_;
    bool keepAlive_ = false;
    std::shared_ptr<std::atomic<bool>> abandoned_;
};

} // namespace

struct Transport::Listener {
    explicit Listener(std::size_t connectionsPerAddress) : room(connectionsPerAddress, roomForSockets()) {}

    Room room; // outlives the sessions that the context holds
    asio::io_context context{1};
    Switchboard board; // its sockets must go before their context
    tcp::acceptor acceptor{context};
    asio::steady_timer pause{context};
    asio::steady_timer alarm{context};
    std::uint16_t port = 0;
    /// Given up for a moment when the others are all in use, to take a connection and close it.
    std::optional<Descriptor> reserve;
    /// Where the connection being accepted comes from.
    tcp::endpoint peer;
    /// Whether an accepted socket has the listener's TCP_NODELAY, as on Linux, so that it need not be set
    /// on each; found on the first.
    std::optional<bool> noDelayInherited;

    void listen(const std::string& host, std::uint16_t wantedPort)
    {
        const auto found =
            tcp::resolver(context).resolve(host, std::to_string(wantedPort), tcp::resolver::passive);
        acceptor = tcp::acceptor(context, found.begin()->endpoint());
        error_code ignored;
        acceptor.set_option(tcp::no_delay(true), ignored);
        port = acceptor.local_endpoint().port();
        reserve.emplace(open("/dev/null", O_RDONLY | O_CLOEXEC));
    }

    void accept()
    {
        acceptor.async_accept(context.get_executor(), peer, [this](error_code failure, Socket socket) {
            if (failure && !(isOutOfDescriptors(failure) && acceptWithReserve())) {
                // Trying again at once would not mend it.
                pause.expires_after(acceptPause);
                pause.async_wait([this](error_code) { accept(); });
                return;
            }
            if (!failure)
                admit(std::move(socket), peer);
            accept();
        });
    }

    static bool isOutOfDescriptors(error_code failure)
    {
        return failure == std::errc::too_many_files_open ||
               failure == std::errc::too_many_files_open_in_system;
    }

    /// Refused connections close as their socket goes.
    void admit(Socket socket, const tcp::endpoint& from)
    {
        std::optional<Room::Place> place =
            room.enter(callerKey(from.address()), board.forwarding.isTrusted(from.address()));
        if (!place)
            return;
        error_code failure;
        if (!noDelayInherited) {
            tcp::no_delay option;
            socket.get_option(option, failure);
            noDelayInherited = !failure && option.value();
        }
        if (!*noDelayInherited)
            socket.set_option(tcp::no_delay(true), failure);
        std::make_shared<HttpSession>(std::move(socket), from, board, std::move(*place))->read();
    }

    /// Takes the next connection with the reserve, and keeps it in the place of an idle one, or else refuses
    /// it. False when there is no reserve.
    bool acceptWithReserve()
    {
        if (!reserve || !reserve->isOpen())
            return false;
        reserve.reset();
        Socket socket(context);
        error_code failure;
        tcp::endpoint from;
        acceptor.accept(socket, from, failure);
        if (!failure && room.makeWay())
            admit(std::move(socket), from);
        else
            socket.close(failure);
        reserve.emplace(open("/dev/null", O_RDONLY | O_CLOEXEC));
        return true;
    }
};

Transport::Transport(const std::string& host, std::uint16_t port,
                     const std::vector<std::string>& trustedProxies, std::size_t connectionsPerAddress,
                     Duration silence)
    : listener_(std::make_unique<Listener>(connectionsPerAddress))
{
    listener_->board.forwarding = Forwarding(trustedProxies);
    listener_->board.silence = silence;
    try {
        listener_->listen(host, port);
    } catch (const boost::system::system_error& failure) {
        throw std::system_error(failure.code(), "cannot listen on " + host + ":" + std::to_string(port));
    }
}

Transport::~Transport() = default;

std::uint16_t Transport::port() const
{
    return listener_->port;
}

void Transport::run(Handlers handlers)
{
    listener_->board.handlers = std::move(handlers);
    listener_->accept();
    listener_->context.run();
}

void Transport::stop()
{
    listener_->context.stop();
}

void Transport::post(std::function<void()> action)
{
    asio::post(listener_->context,
               [&board = listener_->board, action = std::move(action)] { board.deliver(action); });
}

void Transport::setAlarm(Duration delay)
{
    listener_->alarm.expires_after(delay);
    listener_->alarm.async_wait([this](error_code cancelled) {
        if (!cancelled)
            listener_->board.deliver(listener_->board.handlers.alarm);
    });
}

void Transport::send(SocketId socket, std::string text)
{
    if (WebSocketSession* const session = listener_->board.find(socket))
        session->send(text);
}

void Transport::flush()
{
    listener_->board.flush();
}

void Transport::close(SocketId socket, int code)
{
    if (WebSocketSession* const session = listener_->board.find(socket))
        session->close(code);
}

} // namespace kelvaro::server
