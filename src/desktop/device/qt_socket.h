// One WebSocket connection over Qt.
#pragma once

#include "desktop/device/host_link.h"
#include "engine/device/network.h"

#include <QTimer>
#include <QWebSocket>

namespace kelvaro::desktop {

/// Whether the address names this machine, which no proxy could reach.
bool isLoopback(const QUrl& url);

class QtSocket final : public WebSocket {
public:
    QtSocket(const QUrl& url, Listener listener, Post post);
    ~QtSocket() override;

    State state() const override { return told_->state; }
    void send(const std::string& text) override;
    void close() override;

private:
    /// The game's side of the connection. An event keeps it alive while the listener destroys the socket.
    struct Told {
        Listener listener;
        State state = State::Connecting;
    };

    void tell(std::function<void(Told&)> event);
    void opened();
    void received(const QString& text);
    void ended(int code, const QString& reason);

    Post post_;
    std::shared_ptr<Told> told_;
    QWebSocket socket_;
    /// Runs while a handshake, opening or closing, is under way.
    QTimer patience_;
    bool hasEnded_ = false;
};

} // namespace kelvaro::desktop
