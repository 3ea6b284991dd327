// The real server as a child process, and blocking clients for it. Every failure and time-out throws.
#pragma once

#include "loopback/messages.h"
#include "server/core/http.h"
#include "server/shell/descriptor.h"

#include <sys/resource.h>
#include <sys/types.h>

#include <vector>

namespace kelvaro::server {

class ServerProcess {
public:
    /// Returns once it listens, on a free port of the loopback address. With `descriptors`, it may open no
    /// more than that many files and sockets.
    explicit ServerProcess(const std::string& dataFolder, std::vector<std::string> flags = {},
                           rlim_t descriptors = 0);
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess();

    /// Sends the signal and gives the status that `waitpid` reports.
    int stop(int signal);

    std::uint16_t port() const { return port_; }
    pid_t pid() const { return pid_; }

private:
    pid_t pid_ = 0;
    std::uint16_t port_ = 0;
};

class TcpClient {
public:
    /// From `from`, an address of the loopback network, when it is given; with a receive buffer of
    /// `receiveBuffer` bytes, as a slow reader, when that is.
    explicit TcpClient(std::uint16_t port, const std::string& from = "", int receiveBuffer = 0);

    void write(std::string_view bytes);
    std::string read(std::size_t count);
    HttpResponse readResponse();

    HttpResponse request(std::string_view method, const std::string& target, const std::string& token = "",
                         const std::string& body = "");

    int descriptor() const { return socket_.number(); }

private:
    Descriptor socket_;
};

class WebSocketClient {
public:
    enum class Opcode { text = 1, binary = 2, close = 8, ping = 9, pong = 10 };

    struct Message {
        Opcode opcode;
        std::string payload;
    };

    /// Connects and subscribes. A presence channel needs the `token`.
    WebSocketClient(std::uint16_t port, const std::string& channel, const std::string& token = "");

    void send(std::string_view payload, Opcode opcode = Opcode::text);
    /// A frame as a client sends it.
    static std::string frame(std::string_view payload, Opcode opcode = Opcode::text);

    /// Answers a ping before giving it.
    Message receive();

    /// Passes over everything else.
    template <class Data>
    Data await(ChannelEvent<Data> event)
    {
        return decode<Data>(awaitData(event.name)).value();
    }

    int awaitCloseCode();

    const std::string& channel() const { return channel_; }
    int descriptor() const { return tcp_.descriptor(); }

private:
    std::string awaitData(std::string_view event);

    TcpClient tcp_;
    std::string channel_;
};

} // namespace kelvaro::server
