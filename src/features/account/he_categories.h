// The help screen: the makers' help site in a web view.
#pragma once

#include "ui/screen/screen.h"

namespace kelvaro::account {

class HelpScreen : public Screen {
public:
    HelpScreen(Stage& stage, Game& game);

    /// Slides the screen aside, or back.
    void handleBack() override;

private:
    void willShow() override;
    void didShow() override;
    void willHide() override;
    void listenerOpen() override;
    void listenerClose() override;

    Ref<DisplayObject> webView_;
};

} // namespace kelvaro::account
