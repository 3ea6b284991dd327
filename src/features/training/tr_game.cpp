/*
 * Plays the rounds of a training game as a loop of timed steps. createNextRoundGroup shows the
 * round's title, startRoundAnim fills the board, fades it in and starts the clock, and answer
 * takes a key or the time-out. endRoundAnim then fades the board out and either begins the next
 * round or opens the results with answersData_. The state shared by the steps is round_, which
 * counts from 1 once play has begun.
 */
#include "features/training/tr_game.h"

#include "features/duel/board/answer_grid.h"
#include "features/duel/board/question_card.h"
#include "features/duel/board/round_title.h"
#include "features/training/round_timer.h"
#include "features/training/training_setup.h"
#include "rules/text.h"
#include "ui/kit/shadow_text.h"
#include "ui/pager/captures.h"
#include "ui/screen/top_bar.h"

namespace kelvaro::training {
namespace {

constexpr Millis titleFadeTime = 150ms;
constexpr Millis subtitleDelay = 600ms;
constexpr Millis introTime = 1600ms;
constexpr Millis fadeTime = 300ms;
constexpr Millis answerShownTime = 1s;

} // namespace

TrainingGameScreen::TrainingGameScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::tr_game, Placement::Whole), params_(params(screens::tr_game)),
      questionsDL_(std::exchange(game.variables.downloaded, {}))
{
    // Gives every question a slot, so that startRoundAnim can index by round even where no photo
    // was delivered.
    questionsDL_.resize(params_.gameInfos.size());
    addBackground(backdrops::gameEnd);
    TopBar& bar = addTopBar(text("TRAINING"));
    bar.addBackButton([this] { handleBack(); });
    timer_ = bar.add<RoundTimer>(getFrame("timer"));

    board_ = add<Group>();
    // Hidden until startRoundAnim fades it in with its first question.
    board_->alpha = 0;
    grp_question_ = board_->add<duel::QuestionCard>(game);
    grp_buttons_ = board_->add<duel::AnswerGrid>(game, [this](int key) { answer(key); });
    addInfos();
}

void TrainingGameScreen::addInfos()
{
    const LayoutFrame frame = getFrame("lb_infos");
    const double centre = area().x;
    board_->add<ShadowText>(
        UpperAccents(text(rangeOf(params_.gameConfig.diff_ID).label)), Point{centre - frame.x, frame.y},
        ShadowTextStyle{.size = frame.font, .frontColor = palette::amber, .anchor = anchors::left});
    // Left empty here, as the round number is known only when startRoundAnim updates it.
    rounds_txt_ = board_->add<ShadowText>("", Point{centre + frame.x, frame.y},
                                          ShadowTextStyle{.size = frame.font, .anchor = anchors::right});
}

void TrainingGameScreen::willShow()
{
    // Saved before play, so the questions are recorded even if the player leaves halfway.
    game.store.setObjectForKey(keys::previous_training_game_infos, questionRefs(params_.gameInfos));
    game.store.synchronize();
}

void TrainingGameScreen::willHide()
{
    // Cancels the time-out as well, so that a round left unfinished is not answered after the
    // screen has gone.
    timer_->stop();
    grp_buttons_->setEnabledButtons(false);
}

void TrainingGameScreen::handleBack()
{
    game.screens.gotoScene(screens::tr_choose, slideRight(slideTime));
}

const QuestionRecord& TrainingGameScreen::question() const
{
    // Valid only once a round has begun: with round_ still 0 the index wraps to a huge value and
    // at throws.
    return params_.gameInfos.at(static_cast<std::size_t>(round_ - 1));
}

void TrainingGameScreen::createNextRoundGroup()
{
    // The first call finds 0 and leaves the new clock as it is; later calls wind it back. In
    // either case round_ is the new round's number from here on.
    if (round_++ > 0)
        timer_->rewind();
    auto& title = add<duel::RoundTitle>(game, round_, duel::RoundTitle::Kind::numbered, titleFadeTime);
    // The title is held by reference, which works because it is removed only at introTime, well
    // after this delay. The subtitle starts at 600 ms, is fully in at 900 ms and stays until 1600
    // ms.
    visit().after(subtitleDelay, [&title] { title.addSubtitle(fadeTime); });
    visit().after(introTime, [this, &title] {
        title.removeSelf();
        startRoundAnim();
    });
}

void TrainingGameScreen::startRoundAnim()
{
    PicturePtr& photo = questionsDL_.at(static_cast<std::size_t>(round_ - 1));
    // The photo is moved out of its slot, so it can be shown only once.
    grp_question_->show(question().type, question().question, std::move(photo));
    grp_buttons_->show(question().type, question().answers, duel::shuffledOrder(game.random));
    rounds_txt_->update(text("TRAINING_ROUNDS", {round_, params_.gameInfos.size()}));
    board_->animate(visit(), {.time = fadeTime, .alpha = 1}, [this] {
        // Buttons and clock wait for the end of the fade, so that it costs the player no time.
        grp_buttons_->setEnabledButtons(true);
        timer_->start(visit(), [this] { answer(noAnswer); });
    });
}

void TrainingGameScreen::answer(int key)
{
    // A time-out arrives here as noAnswer and counts as a wrong answer.
    const bool good = key == rightAnswer;
    game.sounds.play(good ? "sounds/Set/Good Answer.wav" : "sounds/Set/Bad Answer.wav");
    // Stopping the clock yields the time taken and also cancels the time-out. Together with the
    // disabled buttons below, this keeps a round to one entry.
    answersData_.push_back({timer_->stop(), good});
    grp_buttons_->setEnabledButtons(false);
    grp_buttons_->reveal(key);
    // The right answer is shown after a mistake or a time-out too.
    grp_buttons_->reveal(rightAnswer);
    if (const std::optional<std::string>& tips = question().tips)
        grp_question_->addTips(*tips);
    // Requested after the answers and tips have been put in place, so that the capture belongs to
    // the solved round.
    stage().capture(Captures::ofTraining().round(round_));
    visit().after(answerShownTime, [this] { endRoundAnim(); });
}

void TrainingGameScreen::endRoundAnim()
{
    grp_question_->removeQuestion();
    board_->animate(visit(), {.time = fadeTime, .alpha = 0}, [this] {
        // round_ is the round just finished: with a count of 10, round 9 leads to another and
        // round 10 to the results.
        if (round_ < params_.gameConfig.count)
            createNextRoundGroup();
        else
            game.screens.gotoScene(screens::tr_stats, slideLeft(slideTime), {answersData_});
    });
}

} // namespace kelvaro::training
