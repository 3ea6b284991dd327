/*
 * Chooses one of two advert clients by platform at construction and forwards both calls to it.
 * `AdMobManager` counts finished loads and requests another after each showing, while `AATManager`
 * leaves reloading to the plug-in and remembers only whether an advert is ready. Both learn of
 * loads through the `loaded` signal, so `haveAdReady` is false until one is reported.
 */
#include "services/ads_manager.h"

#include "engine/device/device.h"
#include "engine/device/plugins.h"
#include "services/device_class.h"
#include "services/settings.h"

namespace kelvaro {

class AdsManager::Client {
public:
    // `lib_` deletes the client through this base.
    virtual ~Client() = default;

    virtual bool haveAdReady(const std::string& placement) const = 0;
    virtual void showAd(const std::string& placement) = 0;
};

namespace {

/// Knows no placements: it counts the interstitials that are loaded, and asks for one after each showing.
class AdMobManager final : public AdsManager::Client {
public:
    AdMobManager(Device& device, const std::string& unitId) : plugin_(device.adverts), scope_(device.loop)
    {
        // Connected before `init` and `load`, so that no finished load goes uncounted.
        plugin_.loaded.connect(scope_, [this](const std::string&) { ++loaded_; });
        plugin_.init("admob", unitId);
        plugin_.load(interstitial);
    }

    bool haveAdReady(const std::string&) const override { return loaded_ > 0; }

    void showAd(const std::string&) override
    {
        // Keeps the count from falling below zero when a showing is requested with nothing loaded;
        // the plug-in is called either way.
        if (loaded_ > 0)
            --loaded_;
        plugin_.show(interstitial);
        plugin_.load(interstitial);
    }

private:
    static constexpr const char* interstitial = "interstitial";

    AdvertPlugin& plugin_;
    Scope scope_;
    int loaded_ = 0;
};

/// Reloads its one placement by itself.
class AATManager final : public AdsManager::Client {
public:
    explicit AATManager(Device& device) : plugin_(device.adverts), scope_(device.loop)
    {
        plugin_.loaded.connect(scope_, [this](const std::string& placement) {
            if (placement == AdsManager::FULLSCREEN)
                ready_ = true;
        });
        plugin_.init("aatkit", "");
        plugin_.startAutoReload(AdsManager::FULLSCREEN);
    }

    bool haveAdReady(const std::string& placement) const override
    {
        return ready_ && placement == AdsManager::FULLSCREEN;
    }

    void showAd(const std::string& placement) override
    {
        if (placement != AdsManager::FULLSCREEN)
            return;
        // Cleared before `show`, so that a load reported during that call still counts.
        ready_ = false;
        plugin_.show(placement);
    }

private:
    AdvertPlugin& plugin_;
    Scope scope_;
    bool ready_ = false;
};

} // namespace

AdsManager::AdsManager(Device& device, const Settings& settings)
{
    if (DeviceClass::of(device.info).isiOS)
        lib_ = std::make_unique<AATManager>(device);
    else
        lib_ = std::make_unique<AdMobManager>(device, settings.advertUnitId);
}

// Defined here because `unique_ptr` needs the complete `Client` to delete it.
AdsManager::~AdsManager() = default;

bool AdsManager::haveAdReady(const std::string& placement) const
{
    return lib_->haveAdReady(placement);
}

void AdsManager::showAd(const std::string& placement)
{
    lib_->showAd(placement);
}

} // namespace kelvaro
