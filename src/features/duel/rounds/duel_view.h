// Everything that a duel shows and sounds, following its round engine.
#pragma once

#include "features/duel/board/answer_grid.h"
#include "features/duel/board/duel_top_bar.h"
#include "features/duel/board/question_card.h"
#include "features/duel/board/round_title.h"
#include "features/duel/board/score_bar.h"
#include "features/duel/rounds/round_engine.h"

namespace kelvaro::duel {

class DuelView : public Group {
public:
    /// `photos` are those of the questions, in order, if they need any.
    DuelView(Stage& stage, Game& game, RoundEngine& engine, const GameCreated& duel,
             std::vector<PicturePtr> photos);

    /// Stops the rings, the music and the buttons.
    void freeze();

private:
    void play(RoundStep step);
    void showTitle();
    void createQuestionGroup();
    void startRound();
    void closeRound();
    void showAnswer(Player player);
    void animateTopBar(Player player, const RoundAnswer& answer);
    void soundAnswer(Player player, const RoundAnswer& answer);
    void stopRings(Player player, const RoundAnswer& answer);
    void revealChoices();

    Game& game_;
    RoundEngine& engine_;
    Category category_;
    std::vector<PicturePtr> photos_;
    DuelTopBar& topBar_;
    /// The score bars and the card, which come and go together.
    Group& board_;
    PerPlayer<ScoreBar*> bars_;
    QuestionCard& card_;
    AnswerGrid& answers_;
    Ref<RoundTitle> title_;
};

} // namespace kelvaro::duel
