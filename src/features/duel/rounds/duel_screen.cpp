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
    channel.close.connect(playing_, [this](const ChannelClose& close) {
        if (!close.asked)
            gameFinished(EndReason::connection_error);
    });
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
    pauseGame();
    playing_.cancel();
    game.PHGameManager.disconnect();
}

void DuelScreen::surrender()
{
    if (gameEnded_)
        return;
    abandon();
    game.alerts.showAlert(
        visit(), {.title = text("AV_TITLE_PREVENT_CHEATING"),
                  .message = text("AV_DESCTIPTION_PREVENT_CHEATING"),
                  .onClosed = [this](int) { game.screens.gotoScene(rules_.home, game.screens.back()); }});
}

void DuelScreen::gameFinished(EndReason reason)
{
    if (gameEnded_)
        return;
    abandon();
    if (engine_.questionNumber() > 1 && hasWinner(reason))
        endGameBehaviour(reason);
    else
        goHomeUnderAlert(reason);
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
