// A page of the tour plays its way to some screens and takes a shot of each.
#pragma once

#include "rig/world/world.h"

namespace kelvaro::rig {

class Tour {
public:
    using Camera = std::function<void(Player&, const std::string& caption, const std::string& webPage)>;

    Tour(const DeviceOptions& device, Camera camera) : world({.device = device}), camera_(std::move(camera))
    {
    }

    /// Its players get the device and the language that are on tour.
    World world;

    /// Lets `settle` pass, checks every text on the player's screen and adds its picture to the page's sheet.
    void shot(Player& player, const std::string& caption, Millis settle = 600ms)
    {
        camera_(player.wait(settle), caption, "");
    }

    /// A shot of a screen with a web view, which the rig's phones leave empty: it shows the server's page at
    /// `url`.
    void webShot(Player& player, const std::string& caption, const std::string& url)
    {
        const std::string page = world.server.call("GET", url.substr(player.settings.BASE_URL.size()), "");
        camera_(player.wait(600ms), caption, page);
    }

private:
    Camera camera_;
};

/// Declare one at namespace scope for each page.
struct TourPage {
    TourPage(std::string name, void (*play)(Tour&));

    static std::map<std::string, void (*)(Tour&)>& all();
};

} // namespace kelvaro::rig
