// The menu along the left edge of a tablet, which takes the place of the navigation bar.
#pragma once

#include "services/layout.h"
#include "ui/screen/hooks.h"
#include "ui/screen/screen_names.h"

namespace kelvaro {
class Label;
class RoundAvatar;
struct Game;
} // namespace kelvaro

namespace kelvaro::account {

class OnlineSwitch;

class OptionMenu : public SideMenu {
public:
    OptionMenu(Stage& stage, Game& game);

    void updateOptionGroup() override;
    void updateMessageBadge(int count) override;
    void changeView(int index) override;

private:
    void addHeader();
    void addEditButton();
    void addEntries();
    double commonLabelSize() const;
    void listenerButtonTapped(int index);
    void goTo(ScreenName screen);

    Game& game_;
    const LayoutFrame frames_;
    Ref<RoundAvatar> avatar_;
    Ref<Label> name_;
    Ref<Label> bt_messages_;
    Ref<OnlineSwitch> onlineSwitch_;
};

} // namespace kelvaro::account
