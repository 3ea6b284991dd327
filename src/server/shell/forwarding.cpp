#include "server/shell/forwarding.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace kelvaro::server {
namespace {

namespace ip = boost::asio::ip;

/// An IPv4 caller of a socket that listens on IPv6 is the same caller as on IPv4.
ip::address plain(const ip::address& address)
{
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return ip::make_address_v4(ip::v4_mapped, address.to_v6());
    return address;
}

std::optional<ip::address> parsed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    boost::system::error_code failure;
    const ip::address address = ip::make_address(std::string(text), failure);
    return failure ? std::nullopt : std::optional(plain(address));
}

} // namespace

std::string callerKey(const ip::address& address)
{
    const ip::address caller = plain(address);
    if (!caller.is_v6()) {
        // Dotted, as the address prints itself.
        std::string text;
        for (const unsigned char part : caller.to_v4().to_bytes()) {
            if (!text.empty())
                text += '.';
            text += std::to_string(part);
        }
        return text;
    }
    // An IPv6 host is given a /64 network and may send from any address in it at will.
    ip::address_v6::bytes_type bytes = caller.to_v6().to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return ip::address_v6(bytes).to_string() + "/64";
}

Forwarding::Forwarding(const std::vector<std::string>& trustedProxies)
{
    for (const std::string& text : trustedProxies) {
        const std::optional<ip::address> address = parsed(text);
        if (!address)
            throw std::invalid_argument("--trusted-proxy takes IP addresses, not " + text);
        trusted_.push_back(*address);
    }
}

std::string Forwarding::callerOf(const ip::address& socketAddress, std::string_view forwardedFor) const
{
    // Each proxy adds the address that it was called from at the end; only trusted ones tell the truth.
    ip::address caller = plain(socketAddress);
    while (isTrusted(caller) && !forwardedFor.empty()) {
        const std::size_t comma = forwardedFor.rfind(',');
        const std::string_view last =
            comma == std::string_view::npos ? forwardedFor : forwardedFor.substr(comma + 1);
        forwardedFor = forwardedFor.substr(0, comma == std::string_view::npos ? 0 : comma);
        const std::optional<ip::address> address = parsed(last);
        if (!address)
            break;
        caller = *address;
    }
    return callerKey(caller);
}

bool Forwarding::isTrusted(const ip::address& address) const
{
    return std::ranges::find(trusted_, plain(address)) != trusted_.end();
}

} // namespace kelvaro::server
