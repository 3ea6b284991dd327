// Announces the end of a season: a rise, a fall or a stay, and in the top division the trophy of ten wins.
#pragma once

#include "rules/season.h"
#include "ui/modal/popup.h"

namespace kelvaro::duel {

class ShareBox;

class PopupNewDivision : public Popup {
public:
    struct News {
        /// The season that follows, and its division.
        int season = 0;
        int division = bottomDivision;
        SeasonEnd result = SeasonEnd::sameDivision;
        /// What the season ended with.
        int points = 0;
    };

    PopupNewDivision(Stage& stage, Game& game, const News& news, PopupListener listener = {});

private:
    enum class Trophy { notAtStake, missed, won };

    static Trophy trophyFor(const News& news);
    bool isSuccess() const { return news_.result == SeasonEnd::promotion || trophy_ == Trophy::won; }

    void addTitle();
    void addLight();
    void addBadge();
    void addTrophy();
    void celebrate();
    void handleButtonPressed();
    void onHide(const HideReason& reason) override;

    const News news_;
    const Trophy trophy_;
    const LayoutFrame frames_;
    Ref<Group> grpBadge_;
    Ref<ShareBox> shareBox_;
    Task turning_;
    bool isSharing_ = false;
};

} // namespace kelvaro::duel
