/*
 * Turns the command line into Options in two steps. readFlags first gathers the arguments in a
 * map, refusing unknown names and missing values; parseOptions and settingsFrom then pick from
 * that map and check what the values mean. What is wrong is thrown as a UsageError. The map holds
 * one value for a name, so a repeated flag's last value wins.
 */
#include "desktop/options.h"

#include <QUrl>

#include <algorithm>
#include <array>
#include <map>

namespace kelvaro::desktop {
namespace {

using Flags = std::map<std::string, std::string>;

constexpr std::array<std::string_view, 3> switches{"--debug", "--help", "--version"};
constexpr std::array<std::string_view, 7> valueFlags{
    "--device", "--lang", "--data", "--server", "--channels", "--channel-key", "--channel-secret"};

// Both "--lang de" and "--lang=de" store "de" under "--lang". Switches must match whole, so
// "--debug=1" is refused as an unknown flag.
Flags readFlags(const std::vector<std::string>& arguments)
{
    Flags flags;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (std::ranges::count(switches, argument) > 0) {
            // Makes an entry with an empty value; for a switch only its presence counts.
            flags[argument];
            continue;
        }
        // Only the first equals sign divides, so a value may contain others. Without one, the name
        // is the whole argument.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (std::ranges::count(valueFlags, name) == 0)
            throw UsageError("unknown flag " + name);
        // The next argument is no value if it begins with two dashes: "--lang --debug" fails
        // because "--lang" has none. After an equals sign such a value is accepted. "--data="
        // fails like a missing value.
        std::string value;
        if (equals != std::string::npos)
            value = argument.substr(equals + 1);
        else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--"))
            value = arguments[++i];
        if (value.empty())
            throw UsageError(name + " needs a value");
        flags[name] = value;
    }
    return flags;
}

/// Without its trailing slashes, so that paths can be appended.
std::string baseAddress(const std::string& flag, const std::string& value, const QStringList& schemes)
{
    const QUrl url(QString::fromStdString(value), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !schemes.contains(url.scheme()) || url.hasQuery() ||
        url.hasFragment())
        throw UsageError(flag + " needs an address such as " + schemes[0].toStdString() + "://HOST:PORT");
    const std::string address = url.toEncoded().toStdString();
    // An address ending in "8080//" ends in "8080" afterwards. The host was checked above, so
    // something other than slashes is always found.
    return address.substr(0, address.find_last_not_of('/') + 1);
}

Settings settingsFrom(const Flags& flags)
{
    Settings settings;
    if (flags.contains("--server"))
        settings = Settings(baseAddress("--server", flags.at("--server"), {"http", "https"}));
    // Comes after the server's address, which replaces the whole of the settings. Here only the
    // channels' address is taken from the temporary Settings.
    if (flags.contains("--channels")) {
        const std::string base =
            baseAddress("--channels", flags.at("--channels"), {"ws", "wss", "http", "https"});
        settings.channelsUrl = Settings(base).channelsUrl;
    }
    if (flags.contains("--channel-key"))
        settings.PUSHER_KEY = flags.at("--channel-key");
    if (flags.contains("--channel-secret"))
        settings.PUSHER_SECRET = flags.at("--channel-secret");
    settings.debug = flags.contains("--debug");
    return settings;
}

} // namespace

Options parseOptions(const std::vector<std::string>& arguments)
{
    Flags flags = readFlags(arguments);
    Options options;
    // Help wins over the version. The other flags are still checked, so a wrong device is an error
    // even beside "--help".
    if (flags.contains("--help"))
        options.action = Options::Action::ShowHelp;
    else if (flags.contains("--version"))
        options.action = Options::Action::ShowVersion;
    if (flags.contains("--device")) {
        const DevicePreset* preset = findDevicePreset(flags["--device"]);
        if (!preset)
            throw UsageError("unknown device " + flags["--device"]);
        options.device = *preset;
    }
    // Looking up an absent flag adds an empty entry, and empty means the default. "--server" must
    // not be read this way before the contains() checks on it.
    options.language = flags["--lang"];
    options.dataFolder = flags["--data"];
    options.usesLocalServer = !flags.contains("--server");
    options.settings = settingsFrom(flags);
    return options;
}

std::string_view usage()
{
    return R"(Usage: kelvaro [FLAGS]

  --device NAME          iphone, iphone-tall (the default), android, android-long,
                         ipad or ipad-retina
  --lang CODE            the language, such as en or de (default: the system's)
  --data DIR             where this player's files are kept
                         (default: $XDG_DATA_HOME/kelvaro/game)
  --server URL           the server to play on (default: one on this machine,
                         which the game starts when none is running)
  --channels URL         the real-time service, if it is not that server
  --channel-key KEY      the key of the real-time service
  --channel-secret TEXT  its secret
  --debug                log to the console and show unhandled errors
  --help                 show this text
  --version              show the version

The mouse is the finger and its wheel scrolls. Escape is Android's back key.
Minimising the window suspends the game.
)";
}

} // namespace kelvaro::desktop
