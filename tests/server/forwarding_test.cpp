#include "server/shell/forwarding.h"

#include <gmock/gmock.h>

namespace kelvaro::server {
namespace {

// Limits and throttles count by this text, so an IPv4 caller keeps the form it has always had.
TEST(Forwarding, AnIPv4CallerIsKnownByItsDottedAddress)
{
    for (const std::string text : {"0.0.0.0", "127.0.0.1", "10.0.12.3", "198.51.100.254", "255.255.255.255"})
        EXPECT_EQ(callerKey(boost::asio::ip::make_address(text)), text);
    EXPECT_EQ(callerKey(boost::asio::ip::make_address("::ffff:192.0.2.1")), "192.0.2.1");
}

} // namespace
} // namespace kelvaro::server
