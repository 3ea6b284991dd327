/*
 * Plays a fixed round: a welcome card over a dimmed board, then a question whose only outcome is
 * the right answer. One overlay serves both steps and changes its tap handler between them, while
 * `toFront` lifts above it whatever the player should look at. `answer` closes the scene by
 * raising the score, and calls `onWon_` after a delay.
 */
#include "features/tutorial/mock_duel.h"

#include "features/duel/board/answer_grid.h"
#include "features/duel/board/duel_top_bar.h"
#include "features/duel/board/question_card.h"
#include "features/duel/board/score_bar.h"
#include "features/tutorial/step_parts.h"
#include "ui/avatar/round_avatar.h"
#include "ui/kit/buttons.h"

namespace kelvaro::tutorial {
namespace {

using duel::Player;

constexpr Backdrop backdrop{"images/tuto/tuto_bg1.png", "images/tuto/tuto_bg1_568h.png"};

/// The player trails until the last answer.
constexpr int scoreBefore = 100;
// The winning answer fills the score up to the game's maximum, past the opponent's 112.
constexpr int scoreAfter = GAME_MAX_POINTS;
constexpr int opponentScore = 112;

constexpr Millis cardFadeTime = 250ms;
constexpr double closedCardScale = 0.8;
constexpr Millis growthTime = 400ms;
constexpr Millis pauseAfterGrowth = 500ms;

} // namespace

MockDuel::MockDuel(Stage& stage, Game& game, StepNote note, Callback onWon)
    : Group(stage), game_(game), note_(std::move(note)), onWon_(std::move(onWon))
{
    addBackdrop(*this, game, backdrop);
    addTopBar();
    addBoard();
    // Added after the board, so that it covers it. It has no handler yet; each step sets its own.
    overlay_ = addOverlay(*this, {});
    showStep1();
    note_("tutorial:start");
}

void MockDuel::addTopBar()
{
    topBar_ = add<duel::DuelTopBar>(
        game_, PlayerRecord{.username = game_.texts.string("TUTO_PLAYER"), .score = scoreBefore},
        PlayerRecord{.username = game_.texts.string("TUTO_OPPONENT"), .score = opponentScore});
    topBar_->avatar(Player::user).showPicture("images/tuto/player.png");
    topBar_->avatar(Player::opponent).showPicture("images/tuto/opponent.png");
}

void MockDuel::addBoard()
{
    auto& question = add<duel::QuestionCard>(game_);
    question.show(Category::flags, "ca");
    grp_question_ = question;

    // The key is ignored, since the grid stays under the overlay and only the right answer is
    // brought above it.
    auto& answers = add<duel::AnswerGrid>(game_, [this](int /*key*/) { answer(); });
    // The right answer keeps the first place instead of a random one, which is why the button with
    // id 1 can be taken below.
    answers.show(Category::flags, {{"ca", "ru", "fr", "us"}}, duel::rightAnswerFirst);

    // The right answer leaves its grid, so that it can rise above the dim alone.
    topLeftButton_ = answers.getButtonFromId(1);
    // The button's position is relative to the grid, so the grid's own is added before the change
    // of parent. With the grid at (160, 400), a button at (-75, -30) moves to (85, 370) and stays
    // where it was on the stage.
    topLeftButton_->moveTo(answers.position() + topLeftButton_->position());
    insert(*topLeftButton_);

    add<duel::ScoreBar>(game_, Player::opponent, opponentScore);
    scoreBar_ = add<duel::ScoreBar>(game_, Player::user, scoreBefore);
}

void MockDuel::showStep1()
{
    const LayoutFrame step = stepFrames(game_, "step1");
    Group& card = addCard(*this, step, overlay_->position());
    card.add<Image>("images/tuto/compass.png", step.sub("compass"));
    addCardText(card, game_.texts.string("TUTO_STEP_1_TITLE"), step.sub("title"));
    addCardText(card, game_.texts.string("TUTO_STEP_1_DESCRIPTION"), step.sub("text"));
    Button& start = addPictureButton(card, {"images/popup/bt_green.png", "images/popup/bt_green_hover.png"},
                                     step.sub("bt"), game_.texts.string("TUTO_STEP_1_BUTTON"), {});

    // The button and the overlay share one handler. It is set here and not at creation because it
    // needs the button itself.
    start.onRelease = overlay_->onRelease = [this, &card, &start] {
        // Both are disabled before the fade, or a second tap during those 250 ms would start step
        // 2 twice.
        overlay_->setEnabled(false);
        start.setEnabled(false);
        card.animate({.time = cardFadeTime, .easing = easing::outQuart, .scale = closedCardScale, .alpha = 0},
                     [this, &card] {
                         card.removeSelf();
                         showStep2();
                     });
    };
}

void MockDuel::showStep2()
{
    const LayoutFrame step = stepFrames(game_, "step2");
    // From now on a tap beside the button counts as the right answer too.
    overlay_->onRelease = [this] { answer(); };
    overlay_->setEnabled(true);
    // The question and the button are raised above the overlay first; the stroke and the card,
    // added afterwards, then lie over them.
    grp_question_->toFront();
    topLeftButton_->toFront();
    topLeftButton_->setEnabled(true);
    sliceImage::newImage(*this, "images/tuto/right_answer_stroke.png",
                         step.sub("right_answer_stroke").at(topLeftButton_->position()));

    Group& card = addCard(*this, step, step.sub("popup").position());
    card.add<Image>("images/tuto/stopwatch.png", step.sub("clock"));
    addCardText(card, game_.texts.string("TUTO_STEP_2"), step.sub("text"), TextAlign::Left);
    card.alpha = 0;
    card.animate({.time = cardFadeTime, .easing = easing::inQuart, .alpha = 1});
    note_("tutorial:step1");
}

// Reached from the button or from the overlay. Both are disabled at once, so that the win is
// scored and reported a single time.
void MockDuel::answer()
{
    overlay_->setEnabled(false);
    topLeftButton_->setEnabled(false);
    topLeftButton_->setColorToButton();
    topBar_->updateScore(Player::user, scoreAfter);
    // Lifts the player's bar out of the dim before it grows.
    scoreBar_->toFront();
    scoreBar_->growTo(scoreAfter, growthTime);
    // 400 ms of growth and 500 ms of rest: the win is reported 900 ms after the tap.
    scope().after(growthTime + pauseAfterGrowth, onWon_);
}

} // namespace kelvaro::tutorial
