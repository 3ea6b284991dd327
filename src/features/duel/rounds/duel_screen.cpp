#include "features/duel/rounds/duel_screen.h"

#include "features/duel/rounds/duel_view.h"
#include "ui/pager/captures.h"

namespace kelvaro::duel {
namespace {

using EndReason = DuelHooks::EndReason;

Alert alertFor(const Localizable& texts, EndReason reason)
{
    switch (reason) {
    case EndReason::player_left:
    case EndReason::pause_app:
        return {texts.string("AV_TITLE_PLAYER_LEFT_CANCEL"),
                texts.string("AV_DESCRIPTION_PLAYER_LEFT_CANCEL")};
    case EndReason::unknown_error:
        return {texts.string("AV_TITLE_PLAYER_UNKNOWN_ERROR"), texts.string("AV_DESCRIPTION_UNKNOWN_ERROR")};
    case EndReason::error_404:
        return {texts.string("AV_TITLE_PLAYER_404_ERROR"), texts.string("AV_DESCRIPTION_404_ERROR")};
    case EndReason::error: return {texts.string("AV_TITLE_ERROR"), texts.string("AV_DESCRIPTION_ERROR")};
    case EndReason::connection_error:
    case EndReason::game_succeed: break;
    }
    return {texts.string("AV_TITLE_CONNECTION_ERROR"), texts.string("AV_DESCRIPTION_CONNECTION_ERROR")};
}

/// The server tells the one who stayed at once, so this is only a guard against a server that never does.
constexpr Millis verdictPatience = 10s;

bool hasWinner(EndReason reason)
{
    return reason == EndReason::game_succeed || reason == EndReason::player_left ||
           reason == EndReason::pause_app;
}

} // namespace

DuelScreen::DuelScreen(Stage& stage, Game& game, const Rules& rules)
    : Screen(stage, game, rules.screen, Placement::Whole), rules_(rules), start_(params(rules.screen)),
      userId_(game.store.valueForKey(keys::profil).id),
      engine_(stage.loop(), game.random, start_.msg, rules.sendingTime), playing_(stage.loop())
{
    // Connected before the view is, so that a capture has the round as it stood before it began to close.
    engine_.stepped.connect(scope(), [this](RoundStep step) {
        if (step == RoundStep::closing)
            takeScreenshot();
    });
    engine_.send.connect(scope(), [this](const GameAnswer& answer) { sendAnswer(answer); });
    engine_.scored.connect(scope(), [this](Player player) { answerScored(player); });
    engine_.playedOut.connect(scope(), [this] { gameFinished(EndReason::game_succeed); });
    engine_.opponentSilent.connect(scope(), [this] { gameFinished(EndReason::connection_error); });

    addBackground(backdrops::home);
    view_ = add<DuelView>(game, engine_, start_.msg, std::exchange(game.variables.downloaded, {}));
}

void DuelScreen::willShow()
{
    if (!start_.msg.isPlayable())
        return gameFinished(EndReason::error);
    if (game.PHGameManager.getState() == PHPusher::State::Closed)
        return gameFinished(EndReason::connection_error);
    listenToChannel();
    if (start_.earlyOpponent)
        engine_.receive(*start_.earlyOpponent);
    engine_.start();
}

void DuelScreen::willHide()
{
    abandon();
}

void DuelScreen::didHide()
{
    game.screens.removeScene(rules_.screen);
}

void DuelScreen::listenToChannel()
{
    Observer& channel = game.PHGameManager.observer;
    channel.addObs(playing_, events::gameAnswer,
                   [this](const GameAnswer& answer) { engine_.receive(answer.own()); });
    channel.addObs(playing_, events::answerTaken, [this](const TakenAnswer& taken) { answerTaken(taken); });
    channel.close.connect(playing_, [this](const ChannelClose& close) {
        if (close.asked)
            return;
        // The word on the last answer can no longer come, and the duel ends as one cut off before its end.
        if (awaiting_ == EndReason::game_succeed)
            return finish(EndReason::connection_error);
        gameFinished(EndReason::connection_error);
    });
}

/// The server may have taken an answer later than it claimed, and its time is the one that it books and that
/// the opponent's game scores. A server that never says keeps the times here.
void DuelScreen::answerTaken(const TakenAnswer& taken)
{
    if (taken.index < 0 || static_cast<std::size_t>(taken.index) >= gameInfos().data.size())
        return;
    const auto index = static_cast<std::size_t>(taken.index);
    engine_.retime(Player::user, index, taken.time);
    if (taken.opponentTime && gameInfos().player2.bot)
        engine_.retime(Player::opponent, index, *taken.opponentTime);
    answersTaken_ = std::max(answersTaken_, index + 1);
    if (awaiting_ == EndReason::game_succeed && !awaitsLastAnswerTaken())
        finish(EndReason::game_succeed);
}

bool DuelScreen::hasAnsweredAll() const
{
    return engine_.tally(Player::user).answers.size() == gameInfos().data.size();
}

bool DuelScreen::isDecidedHere() const
{
    const std::size_t rounds = gameInfos().data.size();
    return engine_.tally(Player::user).answers.size() == rounds &&
           engine_.tally(Player::opponent).answers.size() == rounds;
}

bool DuelScreen::holdsWhatTheServerTook() const
{
    const std::size_t own = engine_.tally(Player::user).answers.size();
    return engine_.tally(Player::opponent).answers.size() == own &&
           (answersTaken_ == 0 || answersTaken_ == own);
}

bool DuelScreen::awaitsLastAnswerTaken() const
{
    return answersTaken_ > 0 && answersTaken_ < gameInfos().data.size();
}

void DuelScreen::sendAnswer(GameAnswer answer)
{
    answer.gameId = gameID();
    answer.userId = userId_;
    game.PHGameManager.send(events::gameAnswer, answer);
}

void DuelScreen::takeScreenshot()
{
    stage().capture(*this, Captures::ofDuel(userId_, gameID()).round(engine_.questionNumber()));
}

void DuelScreen::pauseGame()
{
    engine_.stop();
    view_->freeze();
}

void DuelScreen::abandon()
{
    if (std::exchange(gameEnded_, true))
        return;
    if (awaiting_)
        game.waitScreen.disappear();
    pauseGame();
    playing_.cancel();
    game.PHGameManager.disconnect();
}

void DuelScreen::surrender()
{
    if (gameEnded_)
        return;
    // Every own answer went out before the pause, on the same channel: the server took them all, and booked
    // the duel as played out unless the opponent had left first, or the pause came before the opponent's last
    // answer. Once both last answers are in here, only the opponent's leaving first is left.
    const bool answeredAll = hasAnsweredAll();
    const bool decided = awaiting_ == EndReason::game_succeed || isDecidedHere();
    abandon();
    learnWhatGivingUpBooked([this, answeredAll, decided](std::optional<DuelResult> booked) {
        const auto goHome = [this] { game.screens.gotoScene(rules_.home, game.screens.back()); };
        if (!booked)
            return goHome();
        if (answeredAll && isBookedAsPlayedOut(*booked, decided))
            return showBookedResults(*booked);
        // The opponent left before the server heard that this player had: the lists at home show the win.
        if (*booked == DuelResult::won)
            return goHomeUnderAlert(EndReason::player_left);
        // Played out, at times taken on the server that give another outcome than this game's tallies: the
        // lists at home show it.
        if (*booked == DuelResult::drawn || decided)
            return goHome();
        game.alerts.showAlert(visit(), {.title = text("AV_TITLE_PREVENT_CHEATING"),
                                        .message = text("AV_DESCTIPTION_PREVENT_CHEATING"),
                                        .onClosed = [goHome](int) { goHome(); }});
    });
}

void DuelScreen::learnWhatGivingUpBooked(std::function<void(std::optional<DuelResult>)> told)
{
    told(DuelResult::lost);
}

void DuelScreen::gameFinished(EndReason reason)
{
    if (gameEnded_ || awaiting_)
        return;
    // Whether a duel that the opponent left counts is the server's to say, and it says so on the presence
    // channel right after it has relayed the pause.
    if (reason == EndReason::pause_app || reason == EndReason::player_left)
        return awaitServer(reason, verdictPatience);
    // A server that has said when it took the player's answers says so of the last one as well, which may
    // still be on its way when the last round has closed here.
    if (reason == EndReason::game_succeed && awaitsLastAnswerTaken())
        return awaitServer(reason, serverPatience);
    finish(reason);
}

void DuelScreen::opponentLeft(const DuelVerdict& verdict)
{
    if (gameEnded_)
        return;
    if (verdict.counts)
        verdict_ = verdict;
    // While the last answer was on its way, the server saw the opponent leave first.
    finish(awaiting_ && *awaiting_ != EndReason::game_succeed ? *awaiting_ : EndReason::player_left);
}

void DuelScreen::awaitServer(EndReason reason, Millis patience)
{
    awaiting_ = reason;
    pauseGame();
    game.waitScreen.appear();
    playing_.after(patience, [this] {
        if (*awaiting_ == EndReason::game_succeed)
            return finish(*awaiting_);
        learnWhatLeavingBooked(*awaiting_);
    });
}

/// The server's word on the opponent's leaving has not come. Once this game has left the duel too, the server
/// says what it booked: a win, or nothing.
void DuelScreen::learnWhatLeavingBooked(EndReason reason)
{
    abandon();
    learnWhatGivingUpBooked([this, reason](std::optional<DuelResult> booked) {
        if (booked == DuelResult::won)
            return endGameBehaviour(reason);
        goHomeUnderAlert(reason);
    });
}

void DuelScreen::finish(EndReason reason)
{
    if (gameEnded_)
        return;
    abandon();
    const bool counts = verdict_ ? *verdict_->counts : engine_.questionNumber() > 1;
    if (counts && hasWinner(reason))
        endGameBehaviour(reason);
    else if (reason == EndReason::connection_error)
        endCutOff(reason);
    else
        goHomeUnderAlert(reason);
}

void DuelScreen::endCutOff(EndReason reason)
{
    goHomeUnderAlert(reason);
}

bool DuelScreen::isBookedAsPlayedOut(DuelResult booked, bool decided) const
{
    return decided && booked == duelResult(DuelEnding::playedOut, finalTally(Player::user).score,
                                           finalTally(Player::opponent).score);
}

void DuelScreen::showBookedResults(DuelResult)
{
    endGameBehaviour(EndReason::game_succeed);
}

std::vector<bool> DuelScreen::bookedAnswers(Player player) const
{
    std::vector<bool> answers = engine_.tally(player).answers;
    if (!verdict_)
        return answers;
    const auto booked = static_cast<std::size_t>(
        std::max(player == Player::user ? verdict_->answers : verdict_->opponentAnswers, 0));
    // The server may have taken an answer that was still waiting for its moment here, and not one that
    // was on its way to it.
    for (std::size_t round = answers.size(); round < booked && round < gameInfos().data.size(); ++round) {
        const bool isRight = player == Player::opponent && engine_.received(round) &&
                             engine_.received(round)->answer == rightAnswer;
        answers.push_back(isRight);
    }
    answers.resize(std::min(answers.size(), booked));
    return answers;
}

Tally DuelScreen::finalTally(Player player) const
{
    Tally tally = engine_.tally(player);
    tally.answers = bookedAnswers(player);
    const Player other = player == Player::user ? Player::opponent : Player::user;
    for (std::size_t round = tally.answers.size(); round < bookedAnswers(other).size(); ++round) {
        tally.answers.push_back(false);
        tally.totalTime += TIME_ROUND;
    }
    if (verdict_)
        tally.score = player == Player::user ? verdict_->score : verdict_->opponentScore;
    return tally;
}

void DuelScreen::goHomeUnderAlert(EndReason reason)
{
    Alert alert = alertFor(game.texts, reason);
    alert.listener = [this](const AlertEvent& event) {
        if (event.name == ModalPhase::start_show)
            game.screens.gotoScene(rules_.home, game.screens.back());
    };
    game.alerts.showAlert(visit(), std::move(alert));
}

void DuelScreen::leadToResults(EndReason reason, Callback open)
{
    if (reason != EndReason::player_left)
        return open();
    Alert alert = alertFor(game.texts, reason);
    alert.onClosed = [open = std::move(open)](int) { open(); };
    game.alerts.showAlert(visit(), std::move(alert));
}

DuelEnding DuelScreen::endingOf(EndReason reason)
{
    return reason == EndReason::game_succeed ? DuelEnding::playedOut : DuelEnding::opponentLeft;
}

} // namespace kelvaro::duel
