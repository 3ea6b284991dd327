// The results of a random duel: the scores, what they did to the season, and the captures of the rounds.
#pragma once

#include "ui/params/duel_result_params.h"
#include "ui/screen/screen.h"

namespace kelvaro {
class Button;
} // namespace kelvaro

namespace kelvaro::duel {

class ResultBar;
class ResultPlayers;
class SeasonBar;

/// It counts the scores up, moves the season bar, announces the end of a season, and only then offers "NEXT".
class ResultsScreen : public Screen {
public:
    ResultsScreen(Stage& stage, Game& game);

    void handleBack() override;

private:
    void willShow() override;
    void didShow() override;

    void addSeason(Group& content);

    void animateScore();
    void moveSeasonBar();
    void concludeSeason();
    void enableNext();
    void goHome();

    int pointsAfterDuel() const { return duel_.nbPoints + seasonPoints(duel_.result); }

    const DuelResultParams duel_;
    Ref<Group> grp_ribbon_;
    Ref<ResultPlayers> players_;
    Ref<SeasonBar> progressBar2_;
    Ref<DisplayObject> gtg_indicator_;
    Ref<ResultBar> bottomBar_;
    Ref<Button> bt_next_;
    /// Stays unset for a player who leaves before the bar has stopped.
    bool newSeason_ = false;
};

} // namespace kelvaro::duel
