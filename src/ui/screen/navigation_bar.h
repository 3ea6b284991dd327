// The four tabs at the bottom of a phone's main screens. It belongs to no screen and is never destroyed.
#pragma once

#include "engine/display/group.h"
#include "rules/profile.h"
#include "ui/screen/screen_names.h"

#include <array>
#include <set>

namespace kelvaro {

struct Game;
class Label;

class NavigationBar : public Group {
public:
    enum class Tab { Home, Friends, Training, Account };

    /// From the stored profile and friends; shown, with the home tab active.
    NavigationBar(Stage& stage, Game& game);

    static bool isShownOn(ScreenName screen);

    void changeActive(Tab tab);
    Tab activeTab() const { return active_; }

    void appear();
    void disappear();

    void resetFriends();
    void updateFriendsCount(UserId id, PresenceState state);
    std::size_t friendsOnline() const { return onlineFriends_.size(); }

    void lockTraining();
    void unlockTraining();

private:
    void addTabs(double trainingLabelInset);
    void select(Tab tab);
    void showFriendsCount();

    Game& game_;
    std::array<Group*, 4> tabs_{};
    Ref<Label> training_label_;
    Ref<DisplayObject> trainingLocker_;
    Ref<Label> friend_count_;
    std::set<UserId> onlineFriends_;
    Tab active_ = Tab::Home;
    double y_on_ = 0;
    bool visible_ = true;
};

} // namespace kelvaro
