// Looks back at one duel of the season: its result, its players and the captures of its rounds.
#pragma once

#include "ui/screen/screen.h"

namespace kelvaro {
class ScrollView;
}

namespace kelvaro::stats {

class GalleryScreen : public Screen {
public:
    GalleryScreen(Stage& stage, Game& game);

    void handleBack() override;

protected:
    void didShow() override { placeOpenOnTablet(); }

private:
    void addResult(Group& content, const SeasonGameEntry& duel);
    void createMatchPointGroup(ScrollView& list, UserId player, const DuelId& gameID);
};

} // namespace kelvaro::stats
