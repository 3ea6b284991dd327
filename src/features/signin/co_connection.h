// The first screen of a player without a session: the social sign-in, and the ways to the two forms.
#pragma once

#include "features/signin/sign_in_screen.h"

namespace kelvaro::signin {

class WelcomeScreen : public SignInScreen {
public:
    WelcomeScreen(Stage& stage, Game& game);

private:
    void willShow() override;
    void didShow() override;

    void addSocialButton();
    void addCreateAccountButton();
    /// Its label is at the left. Gives the group for whatever else it shows.
    Group& addWideButton(const File& picture, const LayoutFrame& frame, const std::string& label,
                         Callback onRelease);
    void showTutorialBlock();

    void openForm(ScreenName form);
    void askSocialNetwork();
    void signInWith(const std::string& socialToken);
    bool comesFromOutside() const;

    Ref<Group> tutorialBlock_;
    /// A second tap must not start a second sign-in.
    bool isAskingSocialNetwork_ = false;
};

} // namespace kelvaro::signin
