// The player's wins, draws and losses against each friend, those most played with first.
#pragma once

#include "ui/screen/hooks.h"
#include "ui/screen/screen.h"

namespace kelvaro::friends {

class HeadToHeadScreen final : public Screen, public FriendStatsHooks {
public:
    HeadToHeadScreen(Stage& stage, Game& game);

    /// Replaces the list. Records against players who are no longer friends are left out.
    void showList(const FriendStatsMap& statistics) override;
    void handleBack() override;

private:
    struct Entry {
        std::string username;
        FriendStatsEntry record;
    };

    void willShow() override;
    void didShow() override;

    void createFriendList(const std::vector<Entry>& entries);
    void createRow(Group& row, const Entry& entry) const;

    Ref<DisplayObject> sv_;
};

} // namespace kelvaro::friends
