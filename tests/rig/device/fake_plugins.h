// Sound and the outside services, recorded and scripted.
#pragma once

#include "engine/device/audio.h"
#include "engine/device/files.h"
#include "engine/device/plugins.h"
#include "rig/device/fake_network.h"

namespace kelvaro::rig {

class FakeAudio final : public Audio {
public:
    FakeAudio(const Files& files, const EventLoop& loop) : files_(files), loop_(loop) {}

    /// Every sound started, oldest first, and the loops that still play.
    std::vector<std::string> played;
    std::map<Channel, std::string> loops;

    /// How often a sound whose path holds `name` was started.
    std::size_t count(std::string_view name) const;

    Channel play(const std::string& resource, Repeat repeat) override;
    void stop(Channel channel) override { loops.erase(channel); }
    void fadeOut(Channel channel, Millis /*time*/) override { stop(channel); }

private:
    const Files& files_;
    const EventLoop& loop_;
};

/// Speaks to the backend's social stand-in, unless the test answers in its place.
class FakeSocial final : public SocialPlugin {
public:
    struct Call {
        /// "login", "logout", a Graph path or the kind of a dialog.
        std::string what;
        std::string method;
        Parameters parameters;
    };

    FakeSocial(Network& network, EventLoop& loop, std::string url)
        : network_(network), loop_(loop), url_(std::move(url))
    {
    }

    /// Who logs in. With no name the player cancels the login.
    std::string name;
    std::vector<Call> calls;
    /// Sees each call first. Returning true takes it over: answer when you like, or never.
    std::function<bool(const Call&, const Done&)> intercept;

    /// Answers every call of that kind in this way from now on.
    void script(const std::string& what, Answer answer) { scripted_[what] = std::move(answer); }

    void login(const std::string& appId, const std::vector<std::string>& permissions, Done done) override;
    void logout(Done done) override;
    void request(const std::string& path, const std::string& method, const Parameters& parameters,
                 Done done) override;
    void showDialog(const std::string& kind, const Parameters& parameters, Done done) override;

private:
    bool isTakenOver(const Call& call, const Done& done);
    void answer(const Done& done, const Answer& with);
    /// Answers with that member of the reply, or with all of it.
    void forward(const std::string& method, const std::string& path, const Parameters& body,
                 const std::string& member, Done done);

    Network& network_;
    EventLoop& loop_;
    std::string url_;
    std::string token_;
    std::map<std::string, Answer> scripted_;
};

struct FakeAdverts final : AdvertPlugin {
    std::string provider;
    std::vector<std::string> loads;
    std::vector<std::string> shown;

    void init(const std::string& name, const std::string& /*unitId*/) override { provider = name; }
    void load(const std::string& placement) override { loads.push_back(placement); }
    void startAutoReload(const std::string& placement) override { load(placement); }
    void show(const std::string& placement) override { shown.push_back(placement); }
};

struct FakeAnalytics final : AnalyticsPlugin {
    std::vector<Setup> starts;

    void start(const Setup& setup) override { starts.push_back(setup); }
};

struct FakeNotifications final : NotificationPlugin {
    int pushRegistrations = 0;
    std::vector<Local> scheduled;

    void registerForPush() override { ++pushRegistrations; }
    void schedule(const Local& notification) override { scheduled.push_back(notification); }
    void cancelAll() override { scheduled.clear(); }
};

} // namespace kelvaro::rig
