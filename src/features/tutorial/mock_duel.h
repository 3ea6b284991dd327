// The tutorial's first two steps: a welcome over the last round of a duel, and a question that cannot be
// missed.
#pragma once

#include "engine/widgets/button.h"
#include "features/tutorial/step_parts.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::duel {
class AnswerButton;
class DuelTopBar;
class ScoreBar;
} // namespace kelvaro::duel

namespace kelvaro::tutorial {

class MockDuel : public Group {
public:
    /// It opens on the welcome. `onWon` comes once the answer has been scored.
    MockDuel(Stage& stage, Game& game, StepNote note, Callback onWon);

private:
    void addTopBar();
    void addBoard();
    void showStep1();
    void showStep2();
    void answer();

    Game& game_;
    StepNote note_;
    Callback onWon_;
    Ref<duel::DuelTopBar> topBar_;
    Ref<Group> grp_question_;
    Ref<duel::AnswerButton> topLeftButton_;
    Ref<duel::ScoreBar> scoreBar_;
    Ref<Button> overlay_;
};

} // namespace kelvaro::tutorial
