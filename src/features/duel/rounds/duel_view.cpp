/*
 * Turns what the round engine reports into pictures and sound, and passes the player's choices
 * back to it. The engine's steps lead a round from its title through question and answers to its
 * closing, while its scored signal, which may come for either player first, drives sounds, rings,
 * revealed choices and score bars. The handlers read question, answers and tallies from the engine
 * instead of keeping copies, so these must be up to date before it signals.
 */
#include "features/duel/rounds/duel_view.h"

#include "ui/game.h"

namespace kelvaro::duel {
namespace {

constexpr Millis musicFadeTime = 400ms;

void fade(DisplayObject& object, double alpha)
{
    object.animate({.time = timing::fade, .alpha = alpha});
}

/// The stored avatar is the freshest, and its picture is already at hand.
PlayerRecord withStoredAvatar(const Game& game, PlayerRecord user)
{
    // `user` is a copy, so the duel's own record is left as it was. Without a stored profile the
    // avatar it came with stays.
    if (const auto profile = game.store.getObjectForKey(keys::profil))
        user.avatar = profile->avatar;
    return user;
}

} // namespace

// The engine is held by reference, also by the answer buttons' callback, so it must outlive the
// view. Bars and card are children of the board and fade with it; the answers fade separately
// because they appear a step later.
DuelView::DuelView(Stage& stage, Game& game, RoundEngine& engine, const GameCreated& duel,
                   std::vector<PicturePtr> photos)
    : Group(stage), game_(game), engine_(engine), category_(duel.category), photos_(std::move(photos)),
      topBar_(add<DuelTopBar>(game, withStoredAvatar(game, duel.player1), duel.player2)),
      board_(add<Group>()), bars_{&board_.add<ScoreBar>(game, Player::user, duel.player1.score),
                                  &board_.add<ScoreBar>(game, Player::opponent, duel.player2.score)},
      card_(board_.add<QuestionCard>(game)),
      answers_(add<AnswerGrid>(game, [&engine](int key) { engine.answer(key); }))
{
    board_.alpha = answers_.alpha = 0;
    // One slot for each question: with fewer downloads than rounds, `at()` in
    // `createQuestionGroup` would throw, whereas an added slot is just an empty picture.
    photos_.resize(duel.data.size());
    engine.stepped.connect(scope(), [this](RoundStep step) { play(step); });
    engine.countdownChanged.connect(scope(),
                                    [this](std::chrono::seconds left) { topBar_.showCountdown(left); });
    engine.scored.connect(scope(), [this](Player player) { showAnswer(player); });
    // A corrected time changes only the totals, so the score is updated without repeating the
    // sound, the rings or the reveal of an answer.
    engine.rescored.connect(scope(), [this](Player player) {
        const int score = engine_.tally(player).score;
        topBar_.updateScore(player, score);
        bars_[player]->showScore(score, timing::fade);
    });
}

// Stops what `startRound` set going, wherever in the round the duel is interrupted.
void DuelView::freeze()
{
    topBar_.firstAnswerRing().hold();
    topBar_.secondAnswerRing().hold();
    answers_.setEnabledButtons(false);
    game_.sounds.stopMusic();
}

void DuelView::play(RoundStep step)
{
    switch (step) {
    case RoundStep::title: showTitle(); break;
    case RoundStep::titleShown: game_.sounds.play("sounds/Set/Game Start A.wav"); break;
    case RoundStep::subtitle:
        title_->addSubtitle(timing::fade);
        game_.sounds.play(engine_.questionNumber() == 1 ? "sounds/Set/Game Start B.wav"
                                                        : "sounds/Set/Game Start C.wav");
        break;
    case RoundStep::titleLeaves: fade(*title_, 0); break;
    case RoundStep::question: createQuestionGroup(); break;
    case RoundStep::answers: fade(answers_, 1); break;
    case RoundStep::running: startRound(); break;
    case RoundStep::closing: closeRound(); break;
    }
}

// Clears the previous round from sight and rewinds both rings before the new title appears.
// `title_` is set here and used by the later steps, so this step has to come first.
void DuelView::showTitle()
{
    fade(board_, 0);
    fade(answers_, 0);
    topBar_.firstAnswerRing().rewind();
    topBar_.secondAnswerRing().rewind();
    const auto kind = engine_.isLastRound() ? RoundTitle::Kind::doublePoints : RoundTitle::Kind::numbered;
    title_ = add<RoundTitle>(game_, engine_.questionNumber(), kind, timing::fade);
}

void DuelView::createQuestionGroup()
{
    title_.remove();
    const QuestionRecord& question = engine_.question();
    // Question numbers count from 1 and the photos from 0. The picture is moved out, so a round's
    // question can be built only once.
    PicturePtr& photo = photos_.at(static_cast<std::size_t>(engine_.questionNumber() - 1));
    card_.show(category_, question.question, std::move(photo));
    answers_.show(category_, question.answers, shuffledOrder(game_.random));
    fade(board_, 1);
}

void DuelView::startRound()
{
    game_.sounds.startMusic("sounds/Set/Game Background2.wav");
    answers_.setEnabledButtons(true);
    topBar_.firstAnswerRing().startRound();
    topBar_.secondAnswerRing().startRound();
}

void DuelView::closeRound()
{
    game_.sounds.stopMusic();
    answers_.fadeOutWrongAnswers(timing::fade);
    bars_.user->settle(timing::fade);
    bars_.opponent->settle(timing::fade);
}

void DuelView::showAnswer(Player player)
{
    // If the engine holds no answer for this player, a default one stands in, so the steps below
    // need no empty case.
    const RoundAnswer answer = engine_.answerOf(player).value_or(RoundAnswer{});
    soundAnswer(player, answer);
    stopRings(player, answer);
    revealChoices();

    // Only the player's own answer locks the buttons and brings up the tips; an opponent who
    // answers first changes neither.
    if (player == Player::user) {
        answers_.setEnabledButtons(false);
        if (const std::optional<std::string>& tips = engine_.question().tips)
            card_.addTips(*tips);
    }
    animateTopBar(player, answer);
}

void DuelView::animateTopBar(Player player, const RoundAnswer& answer)
{
    const int score = engine_.tally(player).score;
    topBar_.updateScore(player, score);
    if (answer.answer == rightAnswer)
        bars_[player]->growTo(score, timing::rightAnswerShown);
    else
        bars_[player]->flashRed(timing::wrongAnswerShown);
}

void DuelView::soundAnswer(Player player, const RoundAnswer& answer)
{
    Sounds& sounds = game_.sounds;
    const bool isRight = answer.answer == rightAnswer;
    if (player == Player::opponent) {
        sounds.play(isRight ? "sounds/Set/Opponent Good Answer.wav" : "sounds/Set/Opponent Bad Answer.wav");
    } else if (isRight) {
        sounds.play("sounds/Set/Good Answer.wav");
    } else {
        sounds.vibrate();
        sounds.play("sounds/Set/Bad Answer.wav");
    }
    // The music goes on while one player is still thinking, and fades once nobody is left to
    // answer.
    if (engine_.bothAnswered())
        sounds.fadeOutMusic(musicFadeTime);
}

void DuelView::stopRings(Player player, const RoundAnswer& answer)
{
    // The rings belong to the order of answering, not to a player. This answer is already in the
    // tally: in round 3, sizes of 3 and 2 mean it came first, 3 and 3 that it came second.
    const bool isFirst =
        engine_.tally(Player::user).answers.size() != engine_.tally(Player::opponent).answers.size();
    RoundRing& ring = isFirst ? topBar_.firstAnswerRing() : topBar_.secondAnswerRing();
    if (engine_.bothAnswered())
        topBar_.secondAnswerRing().hold();
    // The opponent's ring goes to the time the answer carries, which need not be the moment it is
    // shown here; the player's own ring stops where it is.
    if (player == Player::opponent)
        ring.moveToTime(answer.time);
    else
        ring.hold();
}

/// The opponent's choice stays hidden until the player has made theirs, and the right answer until both have.
void DuelView::revealChoices()
{
    if (!engine_.answerOf(Player::user))
        return;
    // Covers both players on every call, since the player's own answer may uncover one that the
    // opponent gave earlier.
    for (const Player player : {Player::opponent, Player::user}) {
        if (const std::optional<RoundAnswer>& given = engine_.answerOf(player))
            answers_.reveal(given->answer, player);
    }
    if (engine_.bothAnswered())
        answers_.reveal(rightAnswer);
}

} // namespace kelvaro::duel
