// HTTP and WebSockets on one port and one thread, with limits on every size and every wait.
#pragma once

#include "server/core/host.h"
#include "server/core/http.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::server {

class Transport {
public:
    /// Called on the thread of `run`, and never from inside a call made to the transport.
    struct Handlers {
        std::function<void(const HttpRequest&, Respond)> request;
        std::function<void(SocketId, std::string_view target)> socketOpened;
        std::function<void(SocketId, std::string_view text)> textReceived;
        std::function<void(SocketId)> socketClosed;
        std::function<void()> alarm;
    };

    /// Starts listening. Throws `std::system_error`, or `std::invalid_argument` for a proxy that is not an
    /// IP address. A trusted proxy may hold more than `connectionsPerAddress` open connections. A WebSocket
    /// silent for `silence` is dropped, and pinged after half of it.
    Transport(const std::string& host, std::uint16_t port, const std::vector<std::string>& trustedProxies,
              std::size_t connectionsPerAddress, Duration silence);
    ~Transport();

    std::uint16_t port() const;

    /// Serves until `stop`.
    void run(Handlers handlers);

    /// These two may be called from any thread.
    void stop();
    void post(std::function<void()> action);

    /// Replaces the alarm set before.
    void setAlarm(Duration delay);
    /// What is sent to a socket while a handler runs leaves in one write once it returns, or at `flush`.
    void send(SocketId socket, std::string text);
    void flush();
    void close(SocketId socket, int code);

private:
    struct Listener;
    std::unique_ptr<Listener> listener_;
};

} // namespace kelvaro::server
