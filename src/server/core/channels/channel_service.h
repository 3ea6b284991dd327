// The channel protocol: greets sockets, checks their subscriptions and passes on what they say.
#pragma once

#include "server/core/channels/presence.h"
#include "server/core/play/lobby.h"
#include "server/core/support/secrets.h"

namespace kelvaro::server {

class ChannelService {
public:
    ChannelService(const Settings& settings, Host& host, Sockets& sockets, Presence& presence, Lobby& lobby,
                   Duels& duels);

    void opened(SocketId socket, std::string_view target);
    void received(SocketId socket, std::string_view text);
    void closed(SocketId socket);

private:
    bool isWithinRate(Connection& connection) const;
    void subscribe(SocketId socket, Connection& connection, const ChannelFrame& frame);
    void joinPresence(SocketId socket, Connection& connection, const SubscribeRequest& request,
                      const PresenceChannel& channel);
    void joinDuel(SocketId socket, Connection& connection, const SubscribeRequest& request,
                  const DuelChannel& channel);
    void unsubscribe(SocketId socket, const Connection& connection, const ChannelFrame& frame);
    void clientEvent(SocketId socket, const Connection& connection, const ChannelFrame& frame);
    void depart(SocketId socket, Connection::Role role, UserId user);

    const Settings& settings_;
    Host& host_;
    Sockets& sockets_;
    Presence& presence_;
    Lobby& lobby_;
    Duels& duels_;
    const Signer signer_;
};

} // namespace kelvaro::server
