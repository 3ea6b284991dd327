// The training game: one question a round against the clock, with no opponent and no points.
#pragma once

#include "ui/params/training_params.h"
#include "ui/screen/screen.h"

namespace kelvaro {
class ShadowText;
}

namespace kelvaro::duel {
class AnswerGrid;
class QuestionCard;
} // namespace kelvaro::duel

namespace kelvaro::training {

class RoundTimer;

/// Every step belongs to the visit, so leaving by any road stops the game.
class TrainingGameScreen : public Screen {
public:
    TrainingGameScreen(Stage& stage, Game& game);

    void handleBack() override;

protected:
    void willShow() override;
    void didShow() override { createNextRoundGroup(); }
    void willHide() override;

private:
    void addInfos();
    void createNextRoundGroup();
    void startRoundAnim();
    void answer(int key);
    void endRoundAnim();
    const QuestionRecord& question() const;

    const TrainingStartParams params_;
    std::vector<PicturePtr> questionsDL_;
    std::vector<TrainingAnswer> answersData_;
    /// From 1; 0 before the first.
    int round_ = 0;

    Ref<RoundTimer> timer_;
    Ref<Group> board_;
    Ref<duel::QuestionCard> grp_question_;
    Ref<duel::AnswerGrid> grp_buttons_;
    Ref<ShadowText> rounds_txt_;
};

} // namespace kelvaro::training
