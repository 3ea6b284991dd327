/*
 * Turns command-line words into ServerOptions in one pass from left to right, with small readers
 * for the values that need more than a copy. Bad input ends in std::invalid_argument, so a caller
 * gets either complete options or an exception. The data folder and the proxy addresses are
 * checked after the loop, once every flag has been seen. A new flag needs both a branch in the
 * chain and a line in the usage text.
 */
#include "server/shell/command_line.h"

#include "server/shell/forwarding.h"

#include <algorithm>
#include <charconv>
#include <iterator>

namespace kelvaro::server {
namespace {

void readAddress(std::string_view address, ServerOptions& options)
{
    // The last colon parts host from port, so "[::1]:8080" gives "::1" and 8080 once the brackets
    // are off. Without a colon the whole text is the port, and options.host keeps what it had.
    const std::size_t colon = address.rfind(':');
    std::string_view host = colon == std::string_view::npos ? "" : address.substr(0, colon);
    const std::string_view port = colon == std::string_view::npos ? address : address.substr(colon + 1);
    const auto [end, failure] = std::from_chars(port.begin(), port.end(), options.port);
    // from_chars stops at the first character it cannot use: "80x" parses as 80 but leaves end
    // short of the text.
    if (failure != std::errc{} || end != port.end())
        throw std::invalid_argument("--listen takes HOST:PORT");
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);
    if (!host.empty())
        options.host = host;
}

std::vector<std::string> readList(std::string_view items)
{
    std::vector<std::string> list;
    while (!items.empty()) {
        const std::string_view item = items.substr(0, items.find(','));
        list.emplace_back(item);
        // The comma goes with its item. The last item may have none, and remove_prefix past the
        // end is undefined, hence the min. "a,,b" gives "a", "" and "b", while "a," gives only
        // "a".
        items.remove_prefix(std::min(items.size(), item.size() + 1));
    }
    return list;
}

std::size_t readCount(const std::string& flag, std::string_view text)
{
    std::size_t count = 0;
    const auto [end, failure] = std::from_chars(text.begin(), text.end(), count);
    // A sign, trailing text and a number too large for size_t are refused along with 0.
    if (failure != std::errc{} || end != text.end() || count == 0)
        throw std::invalid_argument(flag + " takes a whole number above 0");
    return count;
}

PremiumGrant readPremium(std::string_view names)
{
    // The two words count only as the whole text: "all,ann" is a list of two names.
    PremiumGrant grant{.everyone = names == "all"};
    if (!grant.everyone && names != "none")
        grant.usernames = readList(names);
    return grant;
}

} // namespace

std::string_view usage()
{
    return R"(Usage: kelvaro-server --data DIR [FLAGS]

  --data DIR              where accounts and results are kept
  --listen HOST:PORT      default 127.0.0.1:47615; port 0 picks a free one
  --public-url URL        how games reach this server, when not at the address listened on
  --channel-key KEY       the key of the channels, when not the game's own
  --channel-secret TEXT   the secret that signs subscriptions, likewise
  --premium WHO           who holds the premium right: all, none (default) or NAME,NAME,...
  --social-stand-in       play a social network that anyone joins by choosing a name
  --trusted-proxy IP,...  proxies whose X-Forwarded-For header names the caller
  --connections-per-address N
                          open connections allowed from one address other than a trusted proxy;
                          default and most: seven eighths of what the server can hold
  --sendmail PROGRAM      send mail through PROGRAM -t -i instead of writing it to DIR/outbox
  --help                  show this text
)";
}

ServerOptions parseCommandLine(std::span<const std::string_view> words)
{
    ServerOptions options;
    for (auto word = words.begin(); word != words.end(); ++word) {
        const std::string flag(*word);
        // Steps the loop's own iterator, so that the loop does not take the value for a flag; call
        // it once per flag. Whatever word follows is the value, even one that starts with "--".
        const auto value = [&] {
            if (++word == words.end() || word->empty())
                throw std::invalid_argument(flag + " needs a value");
            return *word;
        };
        if (flag == "--data")
            options.dataFolder = value();
        else if (flag == "--listen")
            readAddress(value(), options);
        else if (flag == "--public-url")
            options.publicUrl = value();
        else if (flag == "--channel-key")
            options.channelKey = value();
        else if (flag == "--channel-secret")
            options.channelSecret = value();
        else if (flag == "--premium")
            options.premium = readPremium(value());
        else if (flag == "--social-stand-in")
            options.socialStandIn = true;
        else if (flag == "--trusted-proxy")
            std::ranges::copy(readList(value()), std::back_inserter(options.trustedProxies));
        else if (flag == "--connections-per-address")
            options.connectionsPerAddress = readCount(flag, value());
        else if (flag == "--sendmail")
            options.sendmail = value();
        else
            throw std::invalid_argument("unknown flag " + flag);
    }
    if (options.dataFolder.empty())
        throw std::invalid_argument("--data is required");
    // Only the constructor's check is wanted; the options keep the addresses as text.
    static_cast<void>(Forwarding(options.trustedProxies)); // refuses what is not an address
    return options;
}

} // namespace kelvaro::server
