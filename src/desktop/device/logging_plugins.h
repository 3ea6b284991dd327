// The phone services that a desktop lacks. They only log what was asked, and no advert is ever ready.
#pragma once

#include "desktop/device/host_link.h"
#include "engine/device/plugins.h"

namespace kelvaro::desktop {

class LoggingPlugins final : public AdvertPlugin, public AnalyticsPlugin, public NotificationPlugin {
public:
    explicit LoggingPlugins(Log log) : log_(std::move(log)) {}

    void init(const std::string& provider, const std::string&) override { log_("adverts: use " + provider); }
    void load(const std::string& placement) override { log_("adverts: load " + placement); }
    void startAutoReload(const std::string& placement) override
    {
        log_("adverts: keep loading " + placement);
    }
    void show(const std::string& placement) override { log_("adverts: show " + placement); }

    void start(const Setup& setup) override { log_("analytics: start for build " + setup.buildName); }

    void registerForPush() override { log_("notifications: register for push"); }
    void schedule(const Local& notification) override
    {
        log_("notifications: in " + std::to_string(notification.delay.count()) + " s, " + notification.alert);
    }
    void cancelAll() override { log_("notifications: cancel all"); }

private:
    Log log_;
};

} // namespace kelvaro::desktop
