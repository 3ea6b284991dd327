// What one running game shares below the user interface. Members are made in the order in which they stand.
#pragma once

#include "engine/core/scope.h"
#include "rules/random.h"
#include "services/ab_manager.h"
#include "services/ads_manager.h"
#include "services/analytics.h"
#include "services/device_class.h"
#include "services/fb_manager.h"
#include "services/keys.h"
#include "services/layout.h"
#include "services/local_avatar_manager.h"
#include "services/localizable.h"
#include "services/nf_manager.h"
#include "services/place_names.h"
#include "services/pusher.h"
#include "services/server_api.h"
#include "services/settings.h"
#include "services/share_manager.h"
#include "services/sounds.h"

namespace kelvaro {

struct Services {
    /// Throws when the assets lack the layout file or the English texts.
    Services(Device& device, Settings chosen, std::uint64_t seed);
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    Device& device;
    const Clock& clock;
    const Settings settings;
    const DeviceClass deviceClass;
    const std::string LANG_CODE;
    Random random;
    /// Owns the work that must outlive every screen.
    Scope lifetime;

    const Layout layout;
    const Localizable texts;

    NSUserDefault store;
    Sounds sounds;
    PlaceNames places;
    LocalAvatarManager LAM;

    /// The signed-in player's presence channel.
    PHPusher PHManager;
    /// The channel of the duel in progress.
    PHPusher PHGameManager;
    ServerAPI server;

    FBManager social;
    ShareManager sharing;
    AdsManager adsManager;
    NFManager notifications;
    ABManager AB_module;
    Analytics analytics;
};

} // namespace kelvaro
