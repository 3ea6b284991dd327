// HTTP and WebSocket clients. Their callbacks come as events of the game's loop, never within the call.
#pragma once

#include "engine/core/scope.h"

#include <map>
#include <string>

namespace kelvaro {

struct HttpRequest {
    std::string method = "GET";
    /// Only http and https are fetched; TLS certificates are verified.
    std::string url;
    std::map<std::string, std::string> headers;
    std::string body;
    /// For the whole exchange.
    Millis timeout = 30s;
    /// A longer reply fails.
    std::size_t maxBytes = std::size_t{8} << 20U;
};

struct HttpReply {
    static constexpr int noAnswer = -1;
    static constexpr int timedOut = -1001;

    /// The HTTP status, or one of the two above when no whole answer came.
    int status = noAnswer;
    /// After a failure, as much as had arrived.
    std::string body;

    bool isSuccess() const { return status >= 200 && status <= 299; }
};

/// Destroying a socket drops its connection, and its listener hears nothing more.
class WebSocket {
public:
    enum class State { Connecting, Connected, Closing, Closed };

    struct Listener {
        Callback onOpen;
        std::function<void(const std::string& text)> onMessage;
        /// Comes exactly once, also when the connection could never be made.
        std::function<void(int code, const std::string& reason)> onClose;
    };

    virtual ~WebSocket() = default;

    /// Follows the events that the listener has been told, not the wire.
    virtual State state() const = 0;

    /// Dropped unless connected.
    virtual void send(const std::string& text) = 0;

    /// Sends a close frame and waits up to 4 s for the peer's. Does nothing unless connected.
    virtual void close() = 0;
};

class Network {
public:
    virtual ~Network() = default;

    /// `done` is called exactly once. Pass it through a scope's guard.
    virtual void request(HttpRequest request, std::function<void(const HttpReply&)> done) = 0;

    /// Waits for the reply, for the moment when the game is about to be suspended.
    virtual HttpReply requestBlocking(HttpRequest request) = 0;

    /// Connects to a ws or wss address. The socket may be destroyed from within its own listener.
    virtual std::unique_ptr<WebSocket> openSocket(const std::string& url, WebSocket::Listener listener) = 0;

    /// Whether the device has any connection at all.
    virtual bool isOnline() const = 0;
};

/// HMAC-SHA256 in lower-case hexadecimal.
std::string hmacSha256(std::string_view key, std::string_view message);

} // namespace kelvaro
