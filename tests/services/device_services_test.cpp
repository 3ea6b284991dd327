#include "services/reachability.h"
#include "services/services_fixture.h"
#include "services/speed_test.h"

namespace kelvaro {
namespace {

using DeviceServices = ServicesFixture;

TEST_F(DeviceServices, ConnectivityIsReportedOnlyOnceItHasSettled)
{
    int status = 0;
    fake.network.intercept = [&](const HttpRequest&, const rig::Backend::Respond& respond) {
        respond({status, ""});
        return true;
    };
    std::string reports;
    Reachability watcher(fake.device, "http://host/probe");
    watcher.startNotifier([&](bool isReachable) { reports.back() = isReachable ? '+' : '-'; });
    timeline.run(200ms);
    for (const int next : {200, 200, 200, -1, 200, -1, -1, -1001, -1001, 301, 302}) {
        status = next;
        reports += '.';
        timeline.run(500ms);
    }
    EXPECT_EQ(reports, "..+...-...+");
}

TEST_F(DeviceServices, ProbesLostInAnOutageDoNotOutlastIt)
{
    Reachability watcher(fake.device, "http://host/probe");
    watcher.startNotifier([](bool) {});
    timeline.run(2s);
    fake.network.intercept = [](const auto&, const auto&) { return true; };
    timeline.run(20s);
    EXPECT_FALSE(watcher.isReachable());

    fake.network.intercept = {};
    timeline.run(2s);
    EXPECT_TRUE(watcher.isReachable());
}

TEST_F(DeviceServices, TheSpeedTestSetsTheNetworkClass)
{
    fake.network.latency = 250ms;
    const auto classFor = [this](int status, std::size_t kilobytes) {
        std::optional<NetworkClass> found;
        fake.network.script("GET", "500ko.jpg", {status, std::string(kilobytes * 1024, 'x')});
        speedTest(screen, fake.device, services.settings,
                  [&](const SpeedTestResult& result) { found = result.networkClass(); });
        timeline.run(2s);
        return found;
    };
    EXPECT_EQ(classFor(200, 80), NetworkClass::high);
    EXPECT_EQ(classFor(200, 40), NetworkClass::medium);
    EXPECT_EQ(classFor(200, 20), NetworkClass::low);
    EXPECT_EQ(classFor(HttpReply::timedOut, 400), NetworkClass::low);
}

TEST_F(DeviceServices, OneNotificationTellsWhenTheLivesWillBeFull)
{
    const auto delaysFor = [this](UserProfile profile) {
        profile.nextLifeRate = 30min;
        services.store.setObjectForKey(keys::profil, profile);
        services.notifications.refresh();
        std::vector<std::chrono::seconds> delays;
        for (const auto& notification : fake.notifications.scheduled)
            delays.push_back(notification.delay);
        return delays;
    };
    EXPECT_THAT(delaysFor({.nbLives = 1, .nextLifeIn = 2min}), ElementsAre(32min));
    EXPECT_THAT(delaysFor({.premium = true, .nbLives = 1, .nextLifeIn = 2min}), ElementsAre(92min));
    EXPECT_THAT(delaysFor({.nbLives = unlimitedLives, .nextLifeIn = 2min}), IsEmpty());
    EXPECT_THAT(delaysFor({.nbLives = 2, .nextLifeIn = 45s}), IsEmpty());
    EXPECT_THAT(delaysFor({.nbLives = 3}), IsEmpty());
}

TEST_F(DeviceServices, AndroidCountsLoadedAdvertsAndIosKeepsOnePerPlacement)
{
    rig::FakeDevice android(timeline, {.device = "android"});
    AdsManager counting(android.device, services.settings);
    for (const auto& [ads, plugin] :
         {std::pair(&counting, &android.adverts), std::pair(&services.adsManager, &fake.adverts)}) {
        EXPECT_FALSE(ads->haveAdReady());
        plugin->loaded(AdsManager::FULLSCREEN);
        plugin->loaded(AdsManager::FULLSCREEN);
        EXPECT_TRUE(ads->haveAdReady());
        ads->showAd();
        EXPECT_EQ(plugin->shown.size(), 1U);
    }
    EXPECT_TRUE(counting.haveAdReady());
    EXPECT_EQ(android.adverts.loads.size(), 2U);
    EXPECT_FALSE(services.adsManager.haveAdReady());
}

TEST_F(DeviceServices, SoundAndMusicFollowTheirOwnOptions)
{
    const auto options = services.store.getObjectForKey(keys::options);
    const std::string loop = "sounds/Set/Game Background2.wav";
    options->sound = false;
    services.sounds.PlayClicButtonSound();
    services.sounds.startMusic(loop);
    services.sounds.startMusic(loop);
    EXPECT_EQ(fake.audio.loops.size(), 1U);

    *options = {.music = false};
    services.sounds.startMusic(loop);
    services.sounds.PlayClicButtonSound();
    EXPECT_THAT(fake.audio.loops, IsEmpty());
    EXPECT_EQ(fake.audio.count("Click"), 1U);
}

} // namespace
} // namespace kelvaro
