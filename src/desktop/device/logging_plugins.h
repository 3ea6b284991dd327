// The phone services that a desktop lacks. They only log what was asked, and no advert is ever ready. Push
// registration gives a token of this installation's own, as a phone's service would: on request on an iOS
// device, and by itself at launch on the others.
#pragma once

#include "desktop/device/host_link.h"
#include "engine/device/plugins.h"

namespace kelvaro::desktop {

class LoggingPlugins final : public AdvertPlugin, public AnalyticsPlugin, public NotificationPlugin {
public:
    /// `pushToken` names the installation and is no secret. Events come through `post`.
    LoggingPlugins(Log log, Post post, std::string pushToken, bool registersOnRequest)
        : log_(std::move(log)), post_(std::move(post)), pushToken_(std::move(pushToken)),
          registersOnRequest_(registersOnRequest)
    {
        if (!registersOnRequest_)
            deliverToken();
    }

    void init(const std::string& provider, const std::string&) override { log_("adverts: use " + provider); }
    void load(const std::string& placement) override { log_("adverts: load " + placement); }
    void startAutoReload(const std::string& placement) override
    {
        log_("adverts: keep loading " + placement);
    }
    void show(const std::string& placement) override { log_("adverts: show " + placement); }

    void start(const Setup& setup) override { log_("analytics: start for build " + setup.buildName); }

    void registerForPush() override
    {
        log_("notifications: register for push");
        if (registersOnRequest_)
            deliverToken();
    }
    void schedule(const Local& notification) override
    {
        log_("notifications: in " + std::to_string(notification.delay.count()) + " s, " + notification.alert);
    }
    void cancelAll() override { log_("notifications: cancel all"); }

private:
    void deliverToken()
    {
        post_([this] { received({Event::Kind::Registration, pushToken_}); });
    }

    Log log_;
    Post post_;
    std::string pushToken_;
    bool registersOnRequest_;
};

} // namespace kelvaro::desktop
