// Who sent a request, when a proxy stands between the caller and the server.
#pragma once

#include <boost/asio/ip/address.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace kelvaro::server {

/// What tells one caller from another: an IPv4 address, or the /64 network of an IPv6 one.
std::string callerKey(const boost::asio::ip::address& address);

class Forwarding {
public:
    Forwarding() = default;

    /// Throws `std::invalid_argument` for a text that is not an IP address.
    explicit Forwarding(const std::vector<std::string>& trustedProxies);

    /// The key of the socket's address, unless that is a trusted proxy: then of the nearest address in
    /// "X-Forwarded-For" (all its lines, joined by commas) that is not one, as far as trusted proxies wrote
    /// it.
    std::string callerOf(const boost::asio::ip::address& socketAddress, std::string_view forwardedFor) const;

    bool isTrusted(const boost::asio::ip::address& address) const;

private:
    std::vector<boost::asio::ip::address> trusted_;
};

} // namespace kelvaro::server
