/*
 * Keeps one socket to the channel service and turns its frames into calls on `behavior` and then
 * signals on `observer`. `connect` chooses the channel and opens the socket; the service's
 * greeting leads `receive` to `subscribe`, and the connection counts as joined once the
 * subscription is confirmed. `closeAsked_` links `disconnect` to the close that is reported later:
 * while it is set, incoming frames are dropped and the state reads as Closing. Timers drive the
 * reconnection, the postponed close and the ping check.
 */
#include "services/pusher.h"

#include "engine/device/device.h"
#include "engine/device/network.h"
#include "rules/outside_values.h"
#include "rules/random.h"
#include "services/keys.h"
#include "services/settings.h"

#include <algorithm>

namespace kelvaro {

namespace {

constexpr Millis pingPeriod = 60s;
constexpr Millis pongDeadline = 30s;
constexpr Millis shortestBackOff = 500ms;
constexpr Millis longestBackOff = 5s;
constexpr Millis rejoinWindow = 10s;
constexpr std::uint64_t largestChannelSalt = 9'999'999'999;

} // namespace

PHPusher::PHPusher(Device& device, const Settings& settings, const NSUserDefault& store, Random& random)
    : device_(device), settings_(settings), store_(store), random_(random), scope_(device.loop)
{
}

PHPusher::~PHPusher() = default;

PHPusher::State PHPusher::getState() const
{
    if (!ws_)
        return State::None;
    // The flag outranks the socket, which may still be connecting, or be closed already when a
    // waiting reconnection was given up.
    if (closeAsked_)
        return State::Closing;
    switch (ws_->state()) {
    case WebSocket::State::Connecting: return State::Connecting;
    case WebSocket::State::Connected: return State::Connected;
    case WebSocket::State::Closing: return State::Closing;
    case WebSocket::State::Closed: break;
    }
    return State::Closed;
}

void PHPusher::connect()
{
    if (isUpOrComing())
        return;
    privateData_.reset();
    openSocket();
}

void PHPusher::connect(const DuelChannel& duel)
{
    if (isUpOrComing())
        return;
    privateData_ = duel;
    openSocket();
}

void PHPusher::reconnect()
{
    if (isUpOrComing() || reconnection_.isActive())
        return;
    const Millis delay = reconnectDelay_;
    // Sets the wait for the attempt after this one. Failures in a row wait 0, 500 ms, 1 s, 2 s, 4
    // s and then 5 s, since doubling 4 s would pass the limit.
    reconnectDelay_ = std::clamp(2 * delay, shortestBackOff, longestBackOff);
    if (delay == 0ms)
        openSocket();
    else
        reconnection_ = scope_.after(delay, [this] { openSocket(); });
}

void PHPusher::openSocket()
{
    // Must be read before the next line clears `closeAsked_`, on which `getState` depends. It is
    // true when `connect` follows a `disconnect` whose close has not been reported yet.
    const bool closeIsOwed = getState() == State::Closing;
    const bool asked = std::exchange(closeAsked_, false);
    reconnection_.cancel();
    // That close is reported at the end of this method, so the postponed report must not run as
    // well. A pong deadline left from the old socket would disconnect the new one.
    pendingClose_.cancel();
    pongDeadline_.cancel();

    const std::string url = settings_.channelsUrl + "/app/" + addressPiece(settings_.PUSHER_KEY) +
                            "?client=kelvaro&version=2.0&protocol=" + std::to_string(channelProtocolVersion);
    const auto onOpen = [this] {
        if (behavior != nullptr)
            behavior->CBOpen();
        observer.open();
    };
    const auto onClose = [this](int code, const std::string& reason) {
        // The flag is cleared before the handlers run, so that a `reconnect` made from `CBClose`
        // does not start from a state of Closing.
        reportClose({code, reason, std::exchange(closeAsked_, false)});
    };
    ws_ = device_.network.openSocket(url,
                                     {onOpen, [this](const std::string& text) { receive(text); }, onClose});

    // The socket just replaced can no longer report its own end.
    if (closeIsOwed)
        reportClose({.asked = asked});
}

void PHPusher::disconnect()
{
    if (!ws_)
        return;
    stopActivityCheck();
    closeAskedAt_ = device_.clock.now();
    if (reconnection_.isActive()) {
        reconnection_.cancel();
        closeAsked_ = true;
        // The old socket has ended and will report nothing more, so the close is made up here.
        // Even a delay of zero puts it after this call, and so after `ask_close`.
        pendingClose_ =
            scope_.after(0ms, [this] { reportClose({.asked = std::exchange(closeAsked_, false)}); });
    } else if (getState() != State::Closed) {
        // A socket that is still being made cannot close: `receive` closes it once the service speaks.
        closeAsked_ = true;
        ws_->close();
    }
    observer.ask_close();
}

void PHPusher::reportClose(ChannelClose close)
{
    close.at = close.asked ? closeAskedAt_ : device_.clock.now();
    if (behavior != nullptr)
        behavior->CBClose(close);
    observer.close(close);
}

void PHPusher::receive(const std::string& text)
{
    if (closeAsked_) {
        ws_->close();
        return;
    }
    std::optional<ChannelFrame> frame = decodeFrame(text);
    if (!frame)
        return;
    const ChannelMessage message{std::move(frame->event), std::move(frame->data)};
    if (message.key == events::connectionEstablished.name) {
        // A greeting that does not decode gives an empty id, which `subscribe` reports as an
        // error.
        subscribe(message.as(events::connectionEstablished).value_or(ConnectionEstablished{}).socket_id);
    } else if (message.key == events::subscriptionSucceeded.name) {
        // The wait is reset here and not when the socket opens, so a service that accepts
        // connections but refuses the subscription still meets growing waits.
        reconnectDelay_ = 0ms;
        if (behavior != nullptr)
            behavior->CBConnected();
        observer.connected();
    } else if (message.key == events::pong.name) {
        pongDeadline_.cancel();
    } else if (!message.data.empty()) {
        if (behavior != nullptr)
            behavior->CBMessageReceived(message);
        observer.message_received(message);
    }
}

void PHPusher::subscribe(const std::string& socketId)
{
    if (socketId.empty()) {
        if (behavior != nullptr)
            behavior->CBError();
        observer.error();
        return;
    }
    channel_name = privateData_ ? privateData_->name() : presenceChannelName();
    SubscribeRequest request{.channel = channel_name};
    if (!privateData_)
        request.channel_data = encode(PresenceIdentity{currentUserToken});
    // The signature is made from the request itself, so the channel and its data have to be filled
    // in first.
    request.auth =
        settings_.PUSHER_KEY + ":" + hmacSha256(settings_.PUSHER_SECRET, request.textToSign(socketId));
    sendFrame({.event = std::string(events::subscribe.name), .data = encode(request)}, DataForm::object);
}

std::string PHPusher::presenceChannelName()
{
    const LastCloseRecord last = store_.valueForKey(keys::last_close);
    const auto now = std::chrono::floor<std::chrono::seconds>(device_.clock.now());
    // Rejoins the last channel after a short break. Whole seconds are compared: for a close at
    // second 100, a time of 110.9 counts as 110 and still rejoins, while 111 takes a new name.
    if (!last.channel.empty() && now - last.time <= rejoinWindow)
        return last.channel;
    const std::string stamp = std::to_string(std::chrono::microseconds(device_.clock.running()).count()) +
                              std::to_string(1 + random_.next() % largestChannelSalt);
    return PresenceChannel{currentUserToken, stamp, std::string(APP_VERSION)}.name();
}

void PHPusher::sendFrame(const ChannelFrame& frame, DataForm form)
{
    if (ws_)
        ws_->send(encodeFrame(frame, form));
}

void PHPusher::resetPingCheck()
{
    // Cancelling first makes a second call restart the period instead of adding another loop. The
    // loop outlives a lost connection and resumes pinging after a reconnection.
    pingLoop_.cancel();
    pingLoop_ = scope_.every(pingPeriod, [this] { sendPing(); });
}

void PHPusher::sendPing()
{
    // A ping that cannot go out must not bring down the connection that is being made.
    if (!isConnected())
        return;
    sendFrame({.event = std::string(events::ping.name)}, DataForm::text);
    pongDeadline_.cancel();
    // The 30 s deadline ends before the next periodic ping at 60 s. When it passes, the close
    // counts as asked for, and the ping loop stops until `resetPingCheck` is called again.
    pongDeadline_ = scope_.after(pongDeadline, [this] { disconnect(); });
}

void PHPusher::stopActivityCheck()
{
    pingLoop_.cancel();
    pongDeadline_.cancel();
}

} // namespace kelvaro
