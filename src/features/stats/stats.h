// The statistics screen: three pages side by side, each fetched when the pager first comes to rest on it.
#pragma once

#include "ui/screen/screen.h"

namespace kelvaro {
class SwipePager;
}

namespace kelvaro::stats {

class LeaderboardsPage;

class StatsScreen : public Screen {
public:
    StatsScreen(Stage& stage, Game& game);

    void handleBack() override;

protected:
    void willShow() override;
    void didShow() override;
    void didHide() override;

private:
    enum Page { Totals, Leaderboards, Divisions, PageCount };

    void load(int page);
    void loadSV1();
    void loadSV2();
    void loadSV3();
    void startLoading();
    void stopLoading();
    /// What stands on a page that only Premium players may see, until it is built.
    void addLockedHint(Page page);

    Ref<SwipePager> scrollView_;
    Ref<LeaderboardsPage> leaderboards_;
    Ref<DisplayObject> spinner_;
    std::array<bool, PageCount> pageLoaded_{};
    std::array<Ref<Group>, PageCount> lockedHints_;
};

} // namespace kelvaro::stats
