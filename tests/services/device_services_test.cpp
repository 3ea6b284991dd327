/*
 * Covers the services that depend on the device: reachability probes, the download speed test, the
 * notification about lives, adverts, sound, and the choice of layout and language. The fixture's
 * fake device supplies network, audio and plugins, and the timeline moves time forward, so delays
 * are exact and nothing really waits. The last two tests are plain tables of device properties and
 * expected results.
 */
#include "services/device_class.h"
#include "services/localizable.h"
#include "services/reachability.h"
#include "services/services_fixture.h"
#include "services/speed_test.h"

namespace kelvaro {
namespace {

using DeviceServices = ServicesFixture;

TEST_F(DeviceServices, ConnectivityIsReportedOnlyOnceItHasSettled)
{
    int status = 0;
    // Answers with the status held at that moment, so changing the variable steers later probes.
    fake.network.intercept = [&](const HttpRequest&, const rig::Backend::Respond& respond) {
        respond({status, ""});
        return true;
    };
    std::string reports;
    Reachability watcher(fake.device, "http://host/probe");
    // Overwrites the last character, so a report turns the dot of the current step into a sign. No
    // report may come while the string is still empty.
    watcher.startNotifier([&](bool isReachable) { reports.back() = isReachable ? '+' : '-'; });
    timeline.run(200ms);
    // The first report comes in the third step. The lone -1 in the fourth step is ignored, and two
    // failures in a row give the minus. Further failures add no report, and the second redirect in
    // a row gives the plus, since 301 and 302 count as reachable.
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
    // Claims the request but never responds, which models a probe that is lost and not one that is
    // refused.
    fake.network.intercept = [](const auto&, const auto&) { return true; };
    timeline.run(20s);
    EXPECT_FALSE(watcher.isReachable());

    // The lost probes remain unanswered. If the watcher waited for them, two seconds would not be
    // enough to recover.
    fake.network.intercept = {};
    timeline.run(2s);
    EXPECT_TRUE(watcher.isReachable());
}

TEST_F(DeviceServices, TheSpeedTestSetsTheNetworkClass)
{
    // The latency fixes the measured speed: 80 kB in a quarter of a second is 320 kB/s, 40 kB is
    // 160 and 20 kB is 80. The timed-out case is low despite its 400 kB, because a failed download
    // does not count.
    fake.network.latency = 250ms;
    const auto classFor = [this](int status, std::size_t kilobytes) {
        std::optional<NetworkClass> found;
        fake.network.script("GET", "500ko.jpg", {status, std::string(kilobytes * 1024, 'x')});
        speedTest(screen, fake.device, services.settings,
                  [&](const SpeedTestResult& result) { found = result.networkClass(); });
        // The callback writes to a local variable, so the test has to finish before the function
        // returns.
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
    // Stores the profile, refreshes, and reads the planned delays, so leftovers from the previous
    // profile would show up as extra entries.
    const auto delaysFor = [this](UserProfile profile) {
        profile.nextLifeRate = 30min;
        services.store.setObjectForKey(keys::profil, profile);
        services.notifications.refresh();
        std::vector<std::chrono::seconds> delays;
        for (const auto& notification : fake.notifications.scheduled)
            delays.push_back(notification.delay);
        return delays;
    };
    // Two lives are missing: the next comes in 2 minutes and the other 30 later, which makes 32.
    EXPECT_THAT(delaysFor({.nbLives = 1, .nextLifeIn = 2min}), ElementsAre(32min));
    // Premium players are full at five, so four are missing: 2 + 3 * 30 = 92.
    EXPECT_THAT(delaysFor({.premium = true, .nbLives = 1, .nextLifeIn = 2min}), ElementsAre(92min));
    EXPECT_THAT(delaysFor({.nbLives = unlimitedLives, .nextLifeIn = 2min}), IsEmpty());
    // One life is missing and due in 45 seconds, which is too soon to be worth a notification.
    EXPECT_THAT(delaysFor({.nbLives = 2, .nextLifeIn = 45s}), IsEmpty());
    EXPECT_THAT(delaysFor({.nbLives = 3}), IsEmpty());
}

TEST_F(DeviceServices, AndroidCountsLoadedAdvertsAndIosKeepsOnePerPlacement)
{
    // A second fake device keeps its adverts apart from those of the fixture's device, which plays
    // the iOS part.
    rig::FakeDevice android(timeline, {.device = "android"});
    AdsManager counting(android.device, services.settings);
    for (const auto& [ads, plugin] :
         {std::pair(&counting, &android.adverts), std::pair(&services.adsManager, &fake.adverts)}) {
        EXPECT_FALSE(ads->haveAdReady());
        // Two loads of the same placement followed by one showing leave one advert on Android,
        // where loads are counted, and none on iOS, where the second load changes nothing.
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
    // Points at the stored options, so edits take effect without storing them again.
    const auto options = services.store.getObjectForKey(keys::options);
    const std::string loop = "sounds/Set/Game Background2.wav";
    options->sound = false;
    services.sounds.PlayClicButtonSound();
    services.sounds.startMusic(loop);
    // Starting the loop that is already playing must not play it twice.
    services.sounds.startMusic(loop);
    EXPECT_EQ(fake.audio.loops.size(), 1U);

    *options = {.music = false};
    // The options were replaced as a whole, which put sound back to its default, on. Starting
    // music while it is switched off also stops the running loop, and the single click counted
    // comes from this second half.
    services.sounds.startMusic(loop);
    services.sounds.PlayClicButtonSound();
    EXPECT_THAT(fake.audio.loops, IsEmpty());
    EXPECT_EQ(fake.audio.count("Click"), 1U);
}

TEST(DeviceClasses, TheFirstClassThatMatchesGivesTheContentAndTheLayout)
{
    struct Case {
        DeviceInfo device;
        Size content;
        std::string layoutFile;
        bool isiOS, IS_IPAD;
    };
    // The model is matched as well as the size: an iPhone with iPad pixels still gets a phone
    // layout. On phones, one pixel above 960 is enough for the tall layout. On Android the
    // proportions decide: 1280/720 is about 1.78 and long, 1720/1000 is 1.72 and large.
    const Case cases[]{
        {{"iPad", {768, 1024}}, {766, 1022}, "conf_ipad.json", true, true},
        {{"iPad", {1536, 2048}}, {768, 1024}, "conf_ipad.json", true, true},
        {{"iPhone", {640, 1136}}, {320, 568}, "conf_iphone5.json", true, false},
        {{"iPod touch", {640, 961}}, {320, 568}, "conf_iphone5.json", true, false},
        {{"iPhone", {640, 960}}, {320, 480}, "conf_iphone.json", true, false},
        {{"Pixel", {720, 1280}}, {320, 570}, "conf_android_long.json", false, false},
        {{"Pixel", {1000, 1720}}, {320, 512}, "conf_android_large.json", false, false},
        {{"iPhone", {1536, 2048}}, {320, 568}, "conf_iphone5.json", true, false},
    };
    for (const Case& expected : cases) {
        const DeviceClass found = DeviceClass::of(expected.device);
        const std::string device = expected.device.model + " " + std::to_string(expected.device.pixels.h);
        EXPECT_EQ(found.content, expected.content) << device;
        EXPECT_EQ(found.layoutFile, expected.layoutFile) << device;
        EXPECT_EQ(found.isiOS, expected.isiOS) << device;
        EXPECT_EQ(found.IS_IPAD, expected.IS_IPAD) << device;
        EXPECT_EQ(found.TF_FONT_SIZE, expected.IS_IPAD ? 24 : 17) << device;
    }
    const std::pair<const char*, Size> presets[]{
        {"iphone", {320, 480}},       {"iphone-tall", {320, 568}}, {"android", {320, 512}},
        {"android-long", {320, 570}}, {"ipad", {766, 1022}},       {"ipad-retina", {768, 1024}},
    };
    // Equal sizes force a new preset to be added to this table as well.
    ASSERT_EQ(devicePresets().size(), std::size(presets));
    for (const auto& [name, content] : presets) {
        const DevicePreset& preset = *findDevicePreset(name);
        EXPECT_EQ(DeviceClass::of({std::string(preset.model), preset.pixels}).content, content) << name;
    }
    EXPECT_FALSE(findDevicePreset("watch"));
}

TEST(DeviceClasses, TheLanguageIsTheFirstTwoLettersOfOneThatTheGameSpeaks)
{
    // Case and separator do not matter, and "br" is taken as Portuguese. Unsupported languages and
    // codes shorter than two letters fall back to English.
    const std::pair<const char*, const char*> cases[]{
        {"pt-BR", "pt"}, {"pt_PT", "pt"}, {"br", "pt"}, {"DE", "de"}, {"sv-FI", "sv"},
        {"ja", "en"},    {"nb", "en"},    {"", "en"},   {"f", "en"},
    };
    for (const auto& [device, language] : cases)
        EXPECT_EQ(languageFor(device), language) << device;
}

} // namespace
} // namespace kelvaro
