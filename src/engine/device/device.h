// All that a game needs of the machine it runs on. The desktop host and the test rig each provide one.
#pragma once

#include "engine/core/geometry.h"

#include <functional>
#include <string>

namespace kelvaro {

class AdvertPlugin;
class AnalyticsPlugin;
class Audio;
class Clock;
class EventLoop;
class Files;
class Graphics;
class NativeUi;
class Network;
class NotificationPlugin;
class SocialPlugin;

struct DeviceInfo {
    /// Such as "iPhone", "iPad" or the name of an Android model.
    std::string model;
    /// The screen, in pixels.
    Size pixels;
    /// Such as "de" or "pt-BR".
    std::string language;
    /// The locale's country as an upper-case ISO code; may be empty.
    std::string country;
    std::string deviceId;
    /// The abbreviation of the time zone, such as "CET".
    std::string timeZone = "UTC";
    /// Typing brings up a keyboard that covers the lower part of the screen.
    bool hasOnScreenKeyboard = true;
};

struct Device {
    DeviceInfo info;
    const Clock& clock;
    EventLoop& loop;
    Files& files;
    Network& network;
    Audio& audio;
    Graphics& graphics;
    NativeUi& native;
    SocialPlugin& social;
    AdvertPlugin& adverts;
    AnalyticsPlugin& analytics;
    NotificationPlugin& notifications;
    /// Prints a line on the console, if the host was asked to. Never pass it a token or a password.
    std::function<void(const std::string&)> log;
};

} // namespace kelvaro
