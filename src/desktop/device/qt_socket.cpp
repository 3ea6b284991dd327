/*
 * Runs one WebSocket connection and turns Qt's signals into events for the game's listener. The
 * constructor connects the signals and starts the opening; opened(), received() and ended() then
 * pass their news through tell(), which posts it. The state the game sees changes inside those
 * posted events, except that close() sets Closing at once. hasEnded_ changes as soon as the
 * connection ends, so it can be ahead of that state.
 */
#include "desktop/device/qt_socket.h"

#include <QNetworkProxy>

namespace kelvaro::desktop {
namespace {

constexpr Millis openingTime = 10s;
constexpr Millis closingTime = 4s;
constexpr quint64 largestMessage = 4 << 20;
constexpr int lostConnection = QWebSocketProtocol::CloseCodeAbnormalDisconnection;

} // namespace

bool isLoopback(const QUrl& url)
{
    // A host that is not a literal address gives a null QHostAddress, which is not loopback. No
    // name is looked up.
    return url.host() == "localhost" || QHostAddress(url.host()).isLoopback();
}

QtSocket::QtSocket(const QUrl& url, Listener listener, Post post)
    : post_(std::move(post)), told_(std::make_shared<Told>(Told{std::move(listener)}))
{
    if (url.scheme() != "ws" && url.scheme() != "wss") {
        // The socket is never opened, and the listener learns of it through onClose like any other
        // ending.
        ended(lostConnection, "not a WebSocket address");
        return;
    }
    // All of these take `patience_` as their context, which goes before the socket does.
    QObject::connect(&socket_, &QWebSocket::connected, &patience_, [this] { opened(); });
    QObject::connect(&socket_, &QWebSocket::textMessageReceived, &patience_,
                     [this](const QString& text) { received(text); });
    QObject::connect(&socket_, &QWebSocket::disconnected, &patience_,
                     [this] { ended(socket_.closeCode(), socket_.closeReason()); });
    QObject::connect(&socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), &patience_,
                     [this] { ended(lostConnection, socket_.errorString()); });
    patience_.setSingleShot(true);
    // ended() comes first so that "timed out" is the reason reported; the disconnection that
    // abort() may cause then finds hasEnded_ set.
    patience_.callOnTimeout([this] {
        ended(lostConnection, "timed out");
        socket_.abort();
    });

    socket_.setMaxAllowedIncomingFrameSize(largestMessage);
    socket_.setMaxAllowedIncomingMessageSize(largestMessage);
    if (isLoopback(url))
        socket_.setProxy(QNetworkProxy::NoProxy);
    patience_.start(openingTime);
    socket_.open(url);
}

QtSocket::~QtSocket() = default;

void QtSocket::send(const std::string& text)
{
    // The connection may have ended while the event that says so is still waiting, so the state
    // alone is not enough. Such text is dropped.
    if (state() != State::Connected || hasEnded_)
        return;
    socket_.sendTextMessage(QString::fromStdString(text));
    // The game may be about to block, or to destroy the socket.
    socket_.flush();
}

void QtSocket::close()
{
    if (state() != State::Connected)
        return;
    // A second close() stops at the check above. If the connection has already ended, the waiting
    // event moves the state on to Closed.
    told_->state = State::Closing;
    if (hasEnded_)
        return;
    // If the other side does not answer the closing handshake in time, the timeout ends the
    // connection.
    patience_.start(closingTime);
    socket_.close();
}

void QtSocket::tell(std::function<void(Told&)> event)
{
    // The weak pointer lets events that are still queued when the socket is destroyed lapse
    // without reaching the listener.
    post_([weak = std::weak_ptr(told_), event = std::move(event)] {
        if (const auto told = weak.lock())
            event(*told);
    });
}

void QtSocket::opened()
{
    patience_.stop();
    tell([](Told& told) {
        told.state = State::Connected;
        if (told.listener.onOpen)
            told.listener.onOpen();
    });
}

void QtSocket::received(const QString& text)
{
    if (hasEnded_)
        return;
    tell([text = text.toStdString()](Told& told) {
        if (told.listener.onMessage)
            told.listener.onMessage(text);
    });
}

void QtSocket::ended(int code, const QString& reason)
{
    if (std::exchange(hasEnded_, true))
        return;
    patience_.stop();
    tell([code, reason = reason.toStdString()](Told& told) {
        told.state = State::Closed;
        if (told.listener.onClose)
            told.listener.onClose(code, reason);
    });
}

} // namespace kelvaro::desktop
