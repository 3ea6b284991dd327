// One running game as its screens and popups see it: the services, the stage and the views that they all
// share.
#pragma once

#include "engine/display/stage.h"
#include "services/services.h"
#include "ui/avatar/avatar_loader.h"
#include "ui/modal/custom_alert_view.h"
#include "ui/modal/lost_connection_alert_view.h"
#include "ui/modal/popups.h"
#include "ui/modal/wait_screen.h"
#include "ui/screen/screens.h"

namespace kelvaro {

class Invitations;
class NavigationBar;
class SideMenu;

/// The stage's groups, from back to front.
struct Layers {
    /// The loading background, the sign-in backdrop and the side menu.
    Group& backdrop;
    Group& screens;
    Group& navigation;
    /// Popups, alerts and the busy overlay; the latest to show is in front.
    Group& modal;
    Group& connection;
};

/// What one screen leaves for the next, beside its parameters.
struct SceneVariables {
    /// The side menu asks for an entry slide.
    bool animate = false;
    /// The preloaded photos of the coming game, by round from 0.
    std::vector<PicturePtr> downloaded;
};

struct Game : Services {
    Game(Device& device, Settings settings, std::uint64_t seed);

    Stage stage;
    const Layers layers;
    Screens screens;
    SceneVariables variables;
    AvatarLoader avatars{stage, *this};

    CustomAlertView alerts;
    Popups popups;
    WaitScreen& waitScreen;
    LostConnectionAlertView& lostConnection;

    /// The home screen makes the first on phones and the second on tablets.
    Ref<NavigationBar> navigation_bar;
    Ref<SideMenu> option_view;
    /// The backdrop that the sign-in screens slide over, until the home screen removes it.
    Ref<DisplayObject> CONNECT_BACKGROUND;
    Ref<DisplayObject> CONNECT_LOGO;
    /// Closes the native alert that matchmaking left open, if any.
    Callback NATIVE_SHOWALERT;
    /// Set until the home screen's first arrival.
    bool flag_once_code = true;
    /// Set once the home screen has looked at the inbox in this run.
    bool Already_Show_Lives_Popup = false;
    /// How the coming friend duel started, for the analytics of its answers. Empty until one has; a later
    /// start replaces it, and nothing else clears it.
    std::string GAME_ORIGIN;

    // Provided by features, and wired by the application.

    Invitations* challengeQueue = nullptr;
    /// Puts a new side menu in the place of any old one.
    Callback rebuildSideMenu;
};

} // namespace kelvaro
