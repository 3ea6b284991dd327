// HTTP and WebSockets over Qt Network.
#pragma once

#include "desktop/device/host_link.h"
#include "engine/device/network.h"

class QNetworkAccessManager;

namespace kelvaro::desktop {

class QtNetwork final : public Network {
public:
    explicit QtNetwork(Post post);
    ~QtNetwork() override;

    /// Nothing listened at an address. Called at once, not as an event of the game.
    Callback onRefused;

    void request(HttpRequest request, std::function<void(const HttpReply&)> done) override;
    HttpReply requestBlocking(HttpRequest request) override;
    std::unique_ptr<WebSocket> openSocket(const std::string& url, WebSocket::Listener listener) override;

    /// The server may be on this very machine, so only a request can tell.
    bool isOnline() const override { return true; }

private:
    Post post_;
    std::unique_ptr<QNetworkAccessManager> manager_;
};

} // namespace kelvaro::desktop
