// The hub of the game: the season, the hearts, the duels played, and the button that starts the next one.
#pragma once

#include "ui/screen/hooks.h"
#include "ui/screen/screen.h"

namespace kelvaro {
class ScrollView;
}

namespace kelvaro::home {

class DuelsBlock;
class HeartCount;
class SeasonBlock;

class HomeScreen : public Screen, public HeartsHooks {
public:
    HomeScreen(Stage& stage, Game& game);

    void saveHearts() override;
    void refreshHearts() override;

private:
    void willShow() override;
    void didShow() override;

    void addList();
    void addBar();
    void updateView();

    void play();
    void openStatistics();
    void openGallery(int position);
    void openLivesPopup();

    void announceLeftDuel(const UserProfile& profile);
    void announcePromotion(const UserProfile& profile);
    void runArrivalChecks();
    void checkRating(const UserProfile& profile, const HomeParams& arrival);

    UserProfile storedProfile() const { return game.store.valueForKey(keys::profil); }

    Ref<HeartCount> heartManager_;
    Ref<ScrollView> list_;
    Ref<SeasonBlock> season_;
    Ref<DuelsBlock> duels_;
    /// This arrival has had its alert, and gets no other.
    bool alerted_ = false;
    /// The rating prompt has been due, and is not again while this screen lives.
    bool vote_ = false;
};

} // namespace kelvaro::home
