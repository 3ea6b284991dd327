// Full-screen adverts, through the advert network of the platform.
#pragma once

#include <memory>
#include <string>

namespace kelvaro {

struct Device;
struct Settings;

class AdsManager {
public:
    static constexpr const char* FULLSCREEN = "FullscreenPlacement";

    class Client;

    /// Starts loading the first advert.
    AdsManager(Device& device, const Settings& settings);
    ~AdsManager();

    bool haveAdReady(const std::string& placement = FULLSCREEN) const;
    void showAd(const std::string& placement = FULLSCREEN);

private:
    std::unique_ptr<Client> lib_;
};

} // namespace kelvaro
