// Starts the analytics plug-in, whose automatic reports are all that ever leaves the device.
#pragma once

#include <optional>
#include <string_view>

namespace kelvaro {

struct Device;
struct Settings;

class Analytics {
public:
    Analytics(Device& device, const Settings& settings) : device_(device), settings_(settings) {}

    /// Only the first call counts.
    void start();

    /// Notes an event such as "division:up" in the debug log. It is sent nowhere.
    void designEvent(std::string_view path, std::optional<int> value = std::nullopt) const;
    /// Notes a failure such as "saveAvatar:500" in the same way.
    void errorEvent(std::string_view path, std::optional<int> value = std::nullopt) const;

private:
    void note(std::string_view kind, std::string_view path, std::optional<int> value) const;

    Device& device_;
    const Settings& settings_;
    bool started_ = false;
};

} // namespace kelvaro
