// The six kinds of phone and tablet that the game is laid out for.
#pragma once

#include "engine/device/device.h"
#include "engine/display/graphics.h"

#include <span>

namespace kelvaro {

struct DeviceClass {
    /// The first class that the model name and the screen's pixels match.
    static DeviceClass of(const DeviceInfo& info);

    Size content;
    std::string layoutFile;
    std::vector<ImageVariant> imageVariants;
    double TF_FONT_SIZE = 17;
    bool isiOS = false;
    /// Has the side menu in place of the navigation bar.
    bool IS_IPAD = false;
    /// Uses the "568h" backgrounds.
    bool isTallPhone = false;
};

/// A typical device of one class, for hosts that only pretend to be one.
struct DevicePreset {
    std::string_view name;
    std::string_view model;
    Size pixels;
};

std::span<const DevicePreset> devicePresets();

/// Null for an unknown name.
const DevicePreset* findDevicePreset(std::string_view name);

} // namespace kelvaro
