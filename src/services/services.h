// What one running game shares below the user interface. Members are made in the order in which they stand.
#pragma once

#include "engine/core/scope.h"
#include "rules/random.h"
#include "services/device_class.h"
#include "services/layout.h"
#include "services/localizable.h"
#include "services/settings.h"

namespace kelvaro {

struct Services {
    /// Throws when the assets lack the layout file or the English texts.
    Services(Device& device, Settings settings, std::uint64_t seed);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    Device& device;
    const Clock& clock;
    const Settings settings;
    const DeviceClass deviceClass;
    const std::string LANG_CODE;
    Random random;
    /// Owns the work that must outlive every screen.
    Scope lifetime;

    const Layout layout;
    const Localizable texts;
};

} // namespace kelvaro
