/*
 * Derives the layout file, content size, picture variants and platform flags from the model name
 * and the pixel size, and offers a table of named presets to look up.
 */
#include "services/device_class.h"

#include <algorithm>
#include <array>

namespace kelvaro {
namespace {

constexpr std::array<DevicePreset, 6> presets{{
    {"iphone", "iPhone", {640, 960}},
    {"iphone-tall", "iPhone", {640, 1136}},
    {"android", "Android", {800, 1280}},
    {"android-long", "Android", {720, 1280}},
    {"ipad", "iPad", {768, 1024}},
    {"ipad-retina", "iPad", {1536, 2048}},
}};

// "@4x" keeps a picture sharp in a window that is larger than any phone, and on tablets, which draw it twice
// as large.
DeviceClass phone(Size content, const char* layoutFile)
{
    return {content, layoutFile, {{"@4x", 2.6}, {"@2x", 1.2}}};
}

DeviceClass tablet(Size content)
{
    return {.content = content,
            .layoutFile = "conf_ipad.json",
            .imageVariants = {{"_iPad@2x", 1.2}, {"_iPad", 0}, {"@4x", 1.2}, {"@2x", 0}},
            .TF_FONT_SIZE = 24,
            .isiOS = true,
            .IS_IPAD = true};
}

} // namespace

DeviceClass DeviceClass::of(const DeviceInfo& info)
{
    // Tested before "iP", which an iPad's model also starts with.
    if (info.model.starts_with("iPad"))
        return tablet(info.pixels.h == 1024 ? Size{766, 1022} : Size{768, 1024});
    if (info.model.starts_with("iP")) {
        // A height of 960 is still the short phone; 1136 is a tall one.
        const bool isTall = info.pixels.h > 960;
        DeviceClass found =
            isTall ? phone({320, 568}, "conf_iphone5.json") : phone({320, 480}, "conf_iphone.json");
        // `phone` serves Android too and leaves this flag unset.
        found.isiOS = true;
        found.isTallPhone = isTall;
        return found;
    }
    // At 720 by 1280 the limit is 1238.4, so the long layout is used; at 800 by 1280 it is 1376,
    // which gives the large one.
    return info.pixels.h > 1.72 * info.pixels.w ? phone({320, 570}, "conf_android_long.json")
                                                : phone({320, 512}, "conf_android_large.json");
}

std::span<const DevicePreset> devicePresets()
{
    return presets;
}

const DevicePreset* findDevicePreset(std::string_view name)
{
    const auto* const found = std::ranges::find(presets, name, &DevicePreset::name);
    // Points into the constant table, so it stays valid for the whole run.
    return found == presets.end() ? nullptr : &*found;
}

} // namespace kelvaro
