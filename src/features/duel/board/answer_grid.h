// The four answer buttons of a question, two by two.
#pragma once

#include "features/duel/board/answer_button.h"

namespace kelvaro {
class Random;
}

namespace kelvaro::duel {

/// The answers' keys from the top left button to the bottom right one.
using AnswerOrder = std::array<int, answersPerQuestion>;

inline constexpr AnswerOrder rightAnswerFirst{1, 2, 3, 4};

AnswerOrder shuffledOrder(Random& random);

/// It starts where the duels have it, with its buttons empty and disabled. Its origin is its centre.
class AnswerGrid : public Group {
public:
    /// A tap disables all four buttons and hands the key of its answer to `onAnswer`.
    AnswerGrid(Stage& stage, Game& game, std::function<void(int key)> onAnswer);

    /// Replaces the answers. Names share one font size, the largest that suits them all.
    void show(Category category, const Answers& answers, const AnswerOrder& order);

    void setEnabledButtons(bool enabled);

    /// Positions run from 1 (top left) to 4 (bottom right).
    AnswerButton& getButtonFromId(int position) const;

    /// Colours the answer with that key, and pins it when a player is named. `noAnswer` shows nothing.
    void reveal(int key, std::optional<Player> chosenBy = {});

    /// Leaves the right answer alone on screen, until the next `show`.
    void fadeOutWrongAnswers(Millis time);

private:
    void showNames(Category category, const Answers& answers, const AnswerOrder& order);

    Game& game_;
    std::function<void(int key)> onAnswer_;
    std::array<AnswerButton*, answersPerQuestion> buttons_{};
};

} // namespace kelvaro::duel
