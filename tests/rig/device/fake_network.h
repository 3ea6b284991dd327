// One device's network in memory, with delay, loss and disconnection on demand.
#pragma once

#include "engine/core/event_loop.h"
#include "engine/device/network.h"
#include "rig/device/timeline.h"

namespace kelvaro::rig {

class FakeNetwork;

/// A WebSocket connection, seen from the server's end.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(FakeNetwork& network, std::string url, WebSocket::Listener listener);

    const std::string url;
    /// Every message that the game has sent, and every one that has reached it.
    std::vector<std::string> sent;
    std::vector<std::string> received;

    /// For the server to set.
    std::function<void(const std::string&)> onText;
    Callback onGone;

    /// Sends a message to the game.
    void deliver(std::string text);
    /// Both ends hear of it, after what is already on its way.
    void close(int code = 1006);

    bool isOpen() const { return !closed_; }

private:
    friend class FakeNetwork;
    class Socket;

    void towardsGame(std::function<void(Connection&)> event);
    void towardsServer(Callback event);

    FakeNetwork& network_;
    WebSocket::Listener listener_;
    WebSocket::State state_ = WebSocket::State::Connecting;
    Millis lastAtGame_{};
    Millis lastAtServer_{};
    bool closed_ = false;
};

/// Whatever answers at the other end.
class Backend {
public:
    using Respond = std::function<void(HttpReply)>;

    virtual ~Backend() = default;
    virtual void handle(const HttpRequest& request, Respond respond) = 0;
    /// False refuses the connection.
    virtual bool accept(const std::shared_ptr<Connection>& connection) = 0;
};

class FakeNetwork final : public Network {
public:
    /// Without a backend, requests get 404 and sockets open and then hear only what the test delivers.
    FakeNetwork(Timeline& timeline, EventLoop& loop, Backend* backend);

    /// Each way.
    Millis latency = 10ms;

    /// Sees each request before the backend. Returning true takes it over: answer when you like, or never.
    std::function<bool(const HttpRequest&, const Backend::Respond&)> intercept;
    /// Sees each socket message on its way to the game. It may change it, or return false to lose it.
    std::function<bool(std::string&)> filterIncoming;

    /// Every request but the connectivity probe's, and every connection, oldest first.
    std::vector<HttpRequest> requests;
    std::vector<std::shared_ptr<Connection>> connections;

    /// Answers the next `times` requests of that method whose address holds `path` in the backend's place.
    void script(const std::string& method, const std::string& path, HttpReply reply, int times = 1);
    std::size_t count(const std::string& method, const std::string& path) const;

    /// Going offline also cuts every connection.
    void setOnline(bool online);
    void cutConnections();

    void request(HttpRequest request, std::function<void(const HttpReply&)> done) override;
    HttpReply requestBlocking(HttpRequest request) override;
    std::unique_ptr<WebSocket> openSocket(const std::string& url, WebSocket::Listener listener) override;
    bool isOnline() const override { return online_; }

private:
    friend class Connection;

    struct Scripted {
        std::string method;
        std::string path;
        HttpReply reply;
        int times;
    };

    void serve(const HttpRequest& request, const Backend::Respond& respond);

    Timeline& timeline_;
    EventLoop& loop_;
    Backend* backend_;
    std::vector<Scripted> scripted_;
    bool online_ = true;
};

} // namespace kelvaro::rig
