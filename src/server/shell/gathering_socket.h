// The socket under a WebSocket session, which sends what is written to it in one write.
#pragma once

#include <boost/asio/append.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/websocket/teardown.hpp>
#include <boost/system/system_error.hpp>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>
#include <string_view>

namespace kelvaro::server {

using Socket = boost::asio::basic_stream_socket<boost::asio::ip::tcp, boost::asio::io_context::executor_type>;

/// The socket under a WebSocket session. What is appended to it waits until it is flushed, so that the frames
/// sent to a socket in answer to one event cost one system call and reach the peer in one segment; what a
/// Beast stream writes on it, asynchronously, leaves at once with whatever waited before it. Its state lives
/// on until the last write has ended, since a session can go before that. Copies share that state.
class GatheringSocket {
public:
    using executor_type = Socket::executor_type;
    using next_layer_type = Socket;

    explicit GatheringSocket(Socket socket) : state_(std::make_shared<State>(std::move(socket))) {}

    executor_type get_executor() { return state_->socket.get_executor(); }
    Socket& next_layer() { return state_->socket; }

    /// What was written to it and has not left yet.
    std::size_t unsentBytes() const { return state_->waiting.size() + state_->leaving.size(); }

    /// True when nothing waited before.
    bool append(std::string_view bytes)
    {
        const bool first = state_->waiting.empty();
        state_->waiting.append(bytes);
        return first;
    }

    void flush() { flush(state_); }

    template <class Buffers, class Handler>
    auto async_read_some(const Buffers& buffers, Handler&& handler)
    {
        return state_->socket.async_read_some(buffers, std::forward<Handler>(handler));
    }

    /// Appends all of `buffers`, as Beast's reply to the upgrade.
    template <class Buffers>
    std::size_t write_some(const Buffers& buffers, boost::system::error_code& failure)
    {
        failure = {};
        return take(buffers);
    }

    template <class Buffers>
    std::size_t write_some(const Buffers& buffers)
    {
        return take(buffers);
    }

    /// Nothing reads it but asynchronously; a stream that tried would wait on the core's only thread.
    template <class Buffers>
    std::size_t read_some(const Buffers&, boost::system::error_code& failure)
    {
        failure = boost::asio::error::operation_not_supported;
        return 0;
    }

    template <class Buffers>
    std::size_t read_some(const Buffers&)
    {
        throw boost::system::system_error(boost::asio::error::operation_not_supported);
    }

    /// Takes all of `buffers` at once, and sends them with what waited before.
    template <class Buffers, class Handler>
    auto async_write_some(const Buffers& buffers, Handler&& handler)
    {
        const std::size_t taken = take(buffers);
        flush(state_);
        return complete(handler, taken);
    }

private:
    template <class Buffers>
    std::size_t take(const Buffers& buffers)
    {
        std::size_t taken = 0;
        for (auto buffer = boost::asio::buffer_sequence_begin(buffers);
             buffer != boost::asio::buffer_sequence_end(buffers); ++buffer) {
            const boost::asio::const_buffer bytes(*buffer);
            state_->waiting.append(static_cast<const char*>(bytes.data()), bytes.size());
            taken += bytes.size();
        }
        return taken;
    }

    /// Completes at once, though never within the call.
    template <class Handler>
    auto complete(Handler& handler, std::size_t count)
    {
        return boost::asio::async_initiate<Handler, void(boost::system::error_code, std::size_t)>(
            [](auto done, executor_type executor, std::size_t count) {
                boost::asio::post(executor,
                                  boost::asio::append(std::move(done), boost::system::error_code(), count));
            },
            handler, get_executor(), count);
    }

    struct State {
        explicit State(Socket&& from) : socket(std::move(from)) {}

        Socket socket;
        std::string waiting;
        std::string leaving;
    };

    static void flush(const std::shared_ptr<State>& state)
    {
        if (!state->leaving.empty() || state->waiting.empty())
            return;
        // The socket nearly always takes it all at once; only the rest waits for it.
        const ssize_t sent = ::send(state->socket.native_handle(), state->waiting.data(),
                                    state->waiting.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return fail(state, boost::system::error_code(errno, boost::system::system_category()));
        if (sent == std::ssize(state->waiting))
            return std::string().swap(state->waiting);
        state->leaving = std::exchange(state->waiting, {});
        state->leaving.erase(0, static_cast<std::size_t>(std::max<ssize_t>(sent, 0)));
        boost::asio::async_write(state->socket, boost::asio::buffer(state->leaving),
                                 [state](boost::system::error_code failure, std::size_t) {
                                     std::string().swap(state->leaving);
                                     if (failure)
                                         return fail(state, failure);
                                     flush(state);
                                 });
    }

    /// The pending read then fails, which finishes the session.
    static void fail(const std::shared_ptr<State>& state, boost::system::error_code failure)
    {
        std::string().swap(state->waiting);
        state->socket.close(failure);
    }

    std::shared_ptr<State> state_;
};

/// Beast tears a stream down with this, once it is closed.
template <class Handler>
void async_teardown(boost::beast::role_type role, GatheringSocket& socket, Handler&& handler)
{
    boost::beast::websocket::async_teardown(role, socket.next_layer(), std::forward<Handler>(handler));
}

} // namespace kelvaro::server
