// The phone's outside services. Their callbacks come as events of the game's loop, never within the call.
#pragma once

#include "engine/core/signal.h"

#include <map>
#include <string>
#include <vector>

namespace kelvaro {

using Parameters = std::map<std::string, std::string>;

/// The social network. Every call is answered exactly once, through its own callback.
class SocialPlugin {
public:
    struct Answer {
        enum class Outcome { Done, Cancelled, Failed };

        Outcome outcome = Outcome::Failed;
        /// The access token after a login, the JSON body of a Graph request, or a dialog's "fbconnect://"
        /// address.
        std::string text;
    };
    using Done = std::function<void(const Answer&)>;

    virtual ~SocialPlugin() = default;

    /// Asks the player only when the plug-in remembers no session of its own.
    virtual void login(const std::string& appId, const std::vector<std::string>& permissions, Done done) = 0;
    virtual void logout(Done done) = 0;
    virtual void request(const std::string& path, const std::string& method, const Parameters& parameters,
                         Done done) = 0;
    /// `kind` is "apprequests" or "feed".
    virtual void showDialog(const std::string& kind, const Parameters& parameters, Done done) = 0;
};

/// Full-screen adverts.
class AdvertPlugin {
public:
    virtual ~AdvertPlugin() = default;

    virtual void init(const std::string& provider, const std::string& unitId) = 0;
    virtual void load(const std::string& placement) = 0;
    /// From now on loads the placement again whenever it has been shown.
    virtual void startAutoReload(const std::string& placement) = 0;
    virtual void show(const std::string& placement) = 0;

    /// An advert is ready for that placement.
    Signal<std::string> loaded;
};

class AnalyticsPlugin {
public:
    struct Setup {
        std::string gameKey;
        std::string secretKey;
        std::string buildName;
        bool debug = false;
        bool submitWhileRoaming = true;
        bool submitSystemInfo = true;
        int maxUnhandledErrors = 10;
        int archiveEventsLimit = 1024;
        bool sceneEvents = true;
    };

    virtual ~AnalyticsPlugin() = default;

    virtual void start(const Setup& setup) = 0;
};

class NotificationPlugin {
public:
    struct Local {
        std::chrono::seconds delay{};
        std::string alert;
        int badge = 0;
        std::string sound;
        Parameters custom;
    };
    struct Event {
        enum class Kind { Registration, Remote, Local };

        Kind kind = Kind::Local;
        /// The push token of a registration, or the custom data of a notification as JSON.
        std::string data;
    };

    virtual ~NotificationPlugin() = default;

    virtual void registerForPush() = 0;
    virtual void schedule(const Local& notification) = 0;
    virtual void cancelAll() = 0;

    /// The notification that launched the game comes as the first event.
    Signal<Event> received;
};

} // namespace kelvaro
