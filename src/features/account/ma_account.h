// The account screen: the player's header above the settings and the other actions.
#pragma once

#include "ui/screen/screen.h"

namespace kelvaro {
class CustomSwitch;
} // namespace kelvaro

namespace kelvaro::account {

class SettingsPanel;

class AccountScreen : public Screen {
public:
    AccountScreen(Stage& stage, Game& game);

    /// Shows the header, the online state and the social link as the stored profile has them.
    void showStoredState();
    void handleBack() override;

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;

    void showHeader();
    void addSwitches(SettingsPanel& panel);
    void addActions(SettingsPanel& panel);
    void changeOnlineState(bool online);
    void changeSocialLink(bool linked);
    void askWhetherToReset();
    void logOut();

    Ref<Group> header_;
    Ref<CustomSwitch> sw_busy_;
    Ref<CustomSwitch> sw_fb_;
    bool loginOut_ = false;
};

} // namespace kelvaro::account
