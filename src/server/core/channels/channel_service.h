// The channel protocol: greets sockets, checks their subscriptions and passes on what they say.
#pragma once

#include "server/core/channels/presence.h"
#include "server/core/play/lobby.h"
#include "server/core/storage/writer.h"
#include "server/core/support/secrets.h"

namespace kelvaro::server {

/// A connection of its own to the database, for the reads off the core's thread, on a clock that the core
/// sets for each, as it never asks the host's from another thread.
struct OffThreadReader {
    struct SetClock final : Clock {
        Instant at;
        Instant now() const override { return at; }
    };

    OffThreadReader(const Settings& settings, Standings& standings) : storage(settings, clock, standings) {}

    SetClock clock;
    Storage storage;
};

class ChannelService {
public:
    /// With a `reader`, presence subscriptions are read on the host's reading thread.
    ChannelService(const Settings& settings, Host& host, Sockets& sockets, Presence& presence, Lobby& lobby,
                   Duels& duels, const StorageWriter& writer, OffThreadReader* reader);

    void opened(SocketId socket, std::string_view target);
    void received(SocketId socket, std::string_view text);
    void closed(SocketId socket);

private:
    bool isWithinRate(Connection& connection) const;
    void handle(SocketId socket, Connection& connection, std::string_view text);
    void takeWaiting(SocketId socket);
    void subscribe(SocketId socket, Connection& connection, const ChannelFrame& frame);
    void joinPresence(SocketId socket, Connection& connection, const SubscribeRequest& request,
                      const PresenceChannel& channel);
    void readPresence(SocketId socket, Connection& connection, std::string channel, PresenceIdentity identity,
                      GameVersion version);
    void admitToPresence(SocketId socket, Connection& connection, const std::string& channel,
                         const PresenceIdentity& identity, GameVersion version,
                         const std::optional<UserProfile>& profile);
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
    const StorageWriter& writer_;
    OffThreadReader* reader_;
    const Signer signer_;
};

} // namespace kelvaro::server
