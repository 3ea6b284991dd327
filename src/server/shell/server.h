// The server on real sockets, running on threads of its own.
#pragma once

#include "server/core/settings.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace kelvaro::server {

struct ServerOptions {
    std::string host = "127.0.0.1";
    std::uint16_t port = defaultServerPort; ///< 0 picks a free one.

    /// Made when missing. Holds the database, the mail outbox and, if there is one, "experiments.json".
    std::string dataFolder;
    std::string assetsFolder;

    /// Empty for the address listened on.
    std::string publicUrl;

    std::string channelKey{defaultChannelKey};
    std::string channelSecret{defaultChannelSecret};
    PremiumGrant premium;
    bool socialStandIn = false;

    /// Proxies whose "X-Forwarded-For" names the caller, who is otherwise the socket's peer.
    std::vector<std::string> trustedProxies;
    /// Open at once from one address other than a trusted proxy; beyond it, idle ones close or new ones are
    /// refused. Never more than seven eighths of what the server can hold, which is also what it is unless
    /// given.
    std::size_t connectionsPerAddress = SIZE_MAX;

    /// A program that takes a mail as "sendmail -t -i" does. Without one, mails go to the outbox.
    std::string sendmail;

    HashCost hashCost = HashCost::Interactive;
    /// A WebSocket that has sent nothing for this long is dropped; it is pinged after half of it.
    std::chrono::milliseconds socketSilence = std::chrono::seconds(40);
};

/// Another server holds the port or the data folder.
class AlreadyTaken : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Server {
public:
    /// Returns once connections are accepted. Throws `AlreadyTaken`, or `std::runtime_error` for any other
    /// reason not to start, and then leaves nothing behind.
    explicit Server(const ServerOptions& options);

    /// Stops: drops every connection, joins the threads and frees the port and the data folder.
    ~Server();

    std::uint16_t port() const;

    /// "http://HOST:PORT", as listened on.
    std::string url() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

} // namespace kelvaro::server
