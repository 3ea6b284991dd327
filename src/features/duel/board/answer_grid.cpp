/*
 * Fills four buttons from a set of answers and an order of keys, and reports the key of the one
 * tapped. Keys identify answers and positions identify buttons; the order passed to show links the
 * two. The buttons start disabled and are disabled again by a tap, so the owner has to enable them
 * for each question. Revealing and fading come after that, and the next show undoes both.
 */
#include "features/duel/board/answer_grid.h"

#include "features/duel/board/board_frames.h"

#include <algorithm>
#include <limits>

namespace kelvaro::duel {

AnswerOrder shuffledOrder(Random& random)
{
    AnswerOrder order = rightAnswerFirst;
    random.shuffle(order);
    return order;
}

AnswerGrid::AnswerGrid(Stage& stage, Game& game, std::function<void(int key)> onAnswer)
    : Group(stage, boardFrame(game, "grp_bt_answer").position()), game_(game), onAnswer_(std::move(onAnswer))
{
    int position = 0;
    for (AnswerButton*& button : buttons_) {
        button = &add<AnswerButton>(game, ++position);
        button->onRelease = [this, tapped = button] {
            // Disabled before the callback runs, so that a quick second tap cannot report another
            // answer.
            setEnabledButtons(false);
            // The key is read at the moment of the tap, so one handler serves every question the
            // button shows.
            onAnswer_(tapped->key());
        };
    }
    setEnabledButtons(false);
}

void AnswerGrid::show(Category category, const Answers& answers, const AnswerOrder& order)
{
    for (AnswerButton* button : buttons_) {
        // A fade from the last question may still be running. It has to be cancelled before the
        // alpha is restored, or it would go on hiding the button.
        button->cancelAnimations();
        button->alpha = 1;
    }
    if (category != Category::inversedFlags)
        return showNames(category, answers, order);
    // With the order {3, 1, 4, 2}, the top left button shows the answer with key 3 and keeps that
    // key.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->showFlag(order[i], answers.at(order[i]));
}

void AnswerGrid::showNames(Category category, const Answers& answers, const AnswerOrder& order)
{
    std::array<std::string, answersPerQuestion> names;
    double fontSize = std::numeric_limits<double>::max();
    // The first pass only measures, since the shared size is known after the last name. Fitting
    // sizes of 40, 32, 36 and 40 give 32 for all four.
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        const std::string& code = answers.at(order[i]);
        names[i] = category == Category::capitals ? game_.places.GET_FULL_CITY(code)
                                                  : game_.places.GET_FULL_COUNTRY(code);
        fontSize = std::min(fontSize, buttons_[i]->sizeToFit(names[i]));
    }
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->showName(order[i], names[i], fontSize);
}

void AnswerGrid::setEnabledButtons(bool enabled)
{
    for (AnswerButton* button : buttons_)
        button->setEnabled(enabled);
}

AnswerButton& AnswerGrid::getButtonFromId(int position) const
{
    // Position 1 is index 0. A position outside 1 to 4 makes `at` throw, and 0 does too, because
    // -1 becomes a huge unsigned index.
    return *buttons_.at(static_cast<std::size_t>(position - 1));
}

void AnswerGrid::reveal(int key, std::optional<Player> chosenBy)
{
    const auto found = std::ranges::find(buttons_, key, &AnswerButton::key);
    // A key that no button holds ends here, before any colour or pin.
    if (found == buttons_.end())
        return;
    (*found)->setColorToButton();
    if (chosenBy)
        (*found)->addPin(*chosenBy);
}

void AnswerGrid::fadeOutWrongAnswers(Millis time)
{
    for (AnswerButton* button : buttons_) {
        // Only the alpha changes: the wrong answers keep their keys and places.
        if (!button->isGood())
            button->animate({.time = time, .alpha = 0});
    }
}

} // namespace kelvaro::duel
