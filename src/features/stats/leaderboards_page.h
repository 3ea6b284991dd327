// The second statistics page: the global leaderboard and the friends' one, behind two tabs.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "rules/replies.h"
#include "ui/avatar/round_avatar.h"

namespace kelvaro {
class SwipePager;
struct Game;
} // namespace kelvaro

namespace kelvaro::stats {

class LeaderboardsPage : public Group {
public:
    /// The tabs stand over empty lists until show.
    LeaderboardsPage(Stage& stage, Game& game, SwipePager& pager);

    /// While set, the tabs ignore presses.
    bool isLoading = false;

    void show(const LadderReply& ladder, const UserProfile& player);

private:
    void addTabs();
    void showGlobal(bool global);
    void loadSV2Global(int nbUsers, const std::vector<LadderEntry>& users, const UserProfile& player);
    void loadSV2Friends(const std::vector<LadderEntry>& friends, const UserProfile& player);
    void addPodium(Group& panel, const std::vector<LadderEntry>& users) const;
    Group& addRow(Group& parent, double y, const LadderEntry& entry, Keep keep = Keep::No) const;

    Game& game_;
    SwipePager& pager_;
    Group& global_;
    Group& friends_;
    Ref<Image> leftTab_;
    Ref<Image> rightTab_;
};

} // namespace kelvaro::stats
