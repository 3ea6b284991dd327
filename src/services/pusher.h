// A connection to the real-time channel service: the player's presence channel, or one duel's channel.
#pragma once

#include "services/observer.h"

namespace kelvaro {

struct Device;
struct Settings;
class NSUserDefault;
class Random;
class WebSocket;

class PHPusher {
public:
    enum class State { None, Connecting, Connected, Closing, Closed };

    PHPusher(Device& device, const Settings& settings, const NSUserDefault& store, Random& random);
    ~PHPusher();

    /// Joins the presence channel of `currentUserToken`. A connection that is up or coming is left alone.
    void connect();

    /// Joins a duel's channel, on the same terms.
    void connect(const DuelChannel& duel);

    /// For the default handler, after a close that nobody wanted: connects at once the first time, and after
    /// a wait that grows to 5 s for as long as the attempts keep failing.
    void reconnect();

    /// Closes the connection or gives up a waiting `reconnect`; "close" follows later in both cases. No
    /// message is delivered from now on.
    void disconnect();

    State getState() const;
    bool isConnected() const { return getState() == State::Connected; }
    bool isUpOrComing() const { return isConnected() || getState() == State::Connecting; }

    /// Sends a client event on the channel. It is dropped unless the connection is up.
    template <class Data>
    void send(const ChannelEvent<Data>& event, const std::type_identity_t<Data>& data)
    {
        sendFrame({std::string(event.name), channel_name, encode(data)}, DataForm::object);
    }

    /// Pings every minute until the next `disconnect`, and disconnects when a ping goes unanswered.
    void resetPingCheck();
    void sendPing();
    void stopActivityCheck();

    Observer observer;
    ChannelHandler* behavior = nullptr;
    std::string currentUserToken;
    /// The channel last subscribed to.
    std::string channel_name;

private:
    void openSocket();
    void receive(const std::string& text);
    void subscribe(const std::string& socketId);
    std::string presenceChannelName();
    void reportClose(ChannelClose close);
    void sendFrame(const ChannelFrame& frame, DataForm form);

    Device& device_;
    const Settings& settings_;
    const NSUserDefault& store_;
    Random& random_;
    Scope scope_;
    std::unique_ptr<WebSocket> ws_;
    std::optional<DuelChannel> privateData_;
    /// From `disconnect` until the close has been reported.
    bool closeAsked_ = false;
    WallTime closeAskedAt_{};
    Millis reconnectDelay_{};
    Task reconnection_;
    Task pendingClose_;
    Task pingLoop_;
    Task pongDeadline_;
};

} // namespace kelvaro
