// The game's command line.
#pragma once

#include "services/device_class.h"
#include "services/settings.h"

#include <stdexcept>

namespace kelvaro::desktop {

struct Options {
    enum class Action { Play, ShowHelp, ShowVersion };

    Action action = Action::Play;
    DevicePreset device = *findDevicePreset("iphone-tall");
    /// Empty for the system's language.
    std::string language;
    /// Empty for the default one.
    std::string dataFolder;
    /// False once the player has named a server.
    bool usesLocalServer = true;
    Settings settings;
};

/// Says in one line what is wrong with a command line.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Takes "--flag value" and "--flag=value". The program's name is not among the arguments.
Options parseOptions(const std::vector<std::string>& arguments);

std::string_view usage();

} // namespace kelvaro::desktop
