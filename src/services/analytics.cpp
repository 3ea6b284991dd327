/*
 * Starts the plug-in with the keys from the settings, and writes design and error events to the
 * device log through `note`, which stays silent until `start` has run.
 */
#include "services/analytics.h"

#include "engine/device/device.h"
#include "engine/device/plugins.h"
#include "services/device_class.h"
#include "services/settings.h"

namespace kelvaro {

void Analytics::start()
{
    if (std::exchange(started_, true))
        return;
    device_.analytics.start({.gameKey = settings_.analyticsGameKey,
                             .secretKey = settings_.analyticsSecretKey,
                             .buildName = DeviceClass::of(device_.info).isiOS ? "2.2.0" : "2.2.8",
                             .debug = settings_.debug});
}

void Analytics::designEvent(std::string_view path, std::optional<int> value) const
{
    note("design", path, value);
}

void Analytics::errorEvent(std::string_view path, std::optional<int> value) const
{
    note("error", path, value);
}

void Analytics::note(std::string_view kind, std::string_view path, std::optional<int> value) const
{
    // `log` may be unset, so it is tested first. The path "division:up" with the value 3 gives
    // "design event division:up 3".
    if (started_ && device_.log)
        device_.log(std::string(kind) + " event " + std::string(path) +
                    (value ? " " + std::to_string(*value) : ""));
}

} // namespace kelvaro
