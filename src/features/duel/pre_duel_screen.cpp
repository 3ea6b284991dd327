/*
 * Takes an accepted duel through its own channel, the versus animation, the photo download and the
 * wheel, and then opens the duel screen. The record in start_ is the state that the steps share:
 * while it is set the back button is refused, and message() may be called only then. Timers and
 * duel channel handlers hang on attempt_, so that cancelling it ends them together, while the
 * matchmaking handlers hang on visit(). The hand-over waits for a wheel at rest, for
 * opponentIsReady() and for complete photos.
 */
#include "features/duel/pre_duel_screen.h"

#include "engine/device/native_ui.h"
#include "features/duel/wheel.h"
#include "rules/events.h"

namespace kelvaro::duel {
namespace {

constexpr Millis handOverDelay = 2000ms;
constexpr Millis photoCheckPeriod = 200ms;

} // namespace

PreDuelScreen::PreDuelScreen(Stage& stage, Game& game, ScreenName name, ScreenId<DuelStartParams> duelScreen)
    : Screen(stage, game, name, Placement::Whole), self_(name), duelScreen_(duelScreen), photos_(game),
      attempt_(stage.loop())
{
    addBackground(backdrops::home);
    rebuildView();
}

void PreDuelScreen::rebuildView()
{
    view_.remove();
    view_ = add<VersusView>(game, [this] { handleBack(); });
}

void PreDuelScreen::willShow()
{
    game.device.native.setIdle(NativeUi::Idle::StayAwake);
    Observer& presence = game.PHManager.observer;
    presence.addObs(visit(), events::playerLeft, [this](const DuelVerdict&) { handleOpponentGone(); });
    presence.addObs(visit(), events::gameCreationFailed, [this](NoData) { fail(Failure::Creation); });
    // Once the duel is known, its own channel carries all that is still needed.
    presence.close.connect(visit(), [this](const ChannelClose&) {
        if (!hasDuel())
            fail(Failure::Connection);
    });
}

// Unlike dropAttempt, this keeps start_ and leaves the duel's channel connected, since the screen
// also hides when the duel screen takes over.
void PreDuelScreen::willHide()
{
    attempt_.cancel();
    photos_.cancel();
    view_->freeze();
    closeAlert();
}

void PreDuelScreen::didHide()
{
    game.screens.removeScene(self_);
}

void PreDuelScreen::handleBack()
{
    if (!isTransiting() && !hasDuel())
        leave();
}

void PreDuelScreen::abandon()
{
    stop();
    closeAlert();
}

bool PreDuelScreen::acceptDuel(GameCreated created)
{
    // This test comes first, so that a second or unreadable record cannot bring down a duel
    // already taken on.
    if (hasDuel())
        return false;
    if (!created.isPlayable()) {
        fail(Failure::Creation);
        return false;
    }
    start_ = DuelStartParams{.msg = std::move(created)};
    start_->GameID = message().id;
    anim_state_ = AnimState::START;
    return true;
}

void PreDuelScreen::listenForDuel(Callback onAccepted)
{
    // By its name alone, so that a record which does not decode is a failure instead of silence.
    game.PHManager.observer.message_received.connect(
        visit(), [this, onAccepted = std::move(onAccepted)](const ChannelMessage& event) {
            if (event.key == events::gameCreated.name &&
                acceptDuel(event.as(events::gameCreated).value_or(GameCreated{})))
                onAccepted();
        });
}

// Needs an accepted duel, because message() reads start_. The handlers are attached before the
// connection is opened, so that no early event is missed.
void PreDuelScreen::joinDuelChannel()
{
    Observer& channel = game.PHGameManager.observer;
    channel.addObs(attempt_, events::playerLeft, [this](const DuelVerdict&) { handleOpponentGone(); });
    channel.addObs(attempt_, events::pauseApp, [this](const NamedPlayer&) { handleOpponentGone(); });
    channel.addObs(attempt_, events::gameCreationFailed, [this](NoData) { fail(Failure::Creation); });
    channel.addObs(attempt_, events::gameAnswer, [this](const GameAnswer& answer) {
        // Nobody can be past the first round yet, so an answer to a later one must not take its place.
        if (answer.index == 0)
            start_->earlyOpponent = answer.own();
    });
    channel.close.connect(attempt_, [this](const ChannelClose& close) {
        if (!close.asked)
            fail(Failure::Connection);
    });
    game.PHGameManager.connect(DuelChannel{message().id, message().secret});
    game.sounds.play("sounds/Set/Player Found.wav");
}

void PreDuelScreen::endAnim(const Contestant& player, const Contestant& opponent, VersusBar::Details details,
                            Callback done)
{
    // The photos are requested before done runs, so a wheel that done starts cannot reach
    // launchGame ahead of the request.
    view_->endAnim(player, opponent, details, [this, done = std::move(done)] {
        photos_.load(photoAddresses(message().data, message().category),
                     {.onFailed = [this] { leaveAfterError(text("ERROR_DOWNLOAD_PHOTO")); }});
        done();
    });
}

void PreDuelScreen::startWheel()
{
    view_->wheel().start([this] { changeAnim(); }, message().category);
}

void PreDuelScreen::changeAnim()
{
    game.sounds.play("sounds/Set/Next Round.wav");
    anim_state_ = AnimState::FINNISH;
    view_->showCategory(message().category);
    scheduleLaunch();
}

// Called when the wheel has stopped and again when the opponent becomes ready. Whichever comes
// last passes the test and starts the delay.
void PreDuelScreen::scheduleLaunch()
{
    if (anim_state_ == AnimState::FINNISH && opponentIsReady())
        attempt_.after(handOverDelay, [this] { launchGame(); });
}

// Looks again every 200 ms until the photos are there. If they complete 2.5 s after scheduling,
// the checks at 2.0, 2.2 and 2.4 s fail and the one at 2.6 s launches. Cancelling attempt_ ends
// the polling.
void PreDuelScreen::launchGame()
{
    if (photos_.isComplete())
        game.screens.gotoScene(duelScreen_, game.screens.forward(), *start_);
    else
        attempt_.after(photoCheckPeriod, [this] { launchGame(); });
}

void PreDuelScreen::dropAttempt()
{
    // The handlers go first, because some of them write through start_, which is emptied below. It
    // also keeps the disconnect at the end from being reported as a lost connection.
    attempt_.cancel();
    photos_.cancel();
    if (hasDuel())
        view_->freeze();
    start_.reset();
    game.PHGameManager.disconnect();
}

void PreDuelScreen::stop()
{
    visit().cancel();
    // Frozen here in any case, as dropAttempt does so only with a duel in hand.
    view_->freeze();
    dropAttempt();
}

void PreDuelScreen::fail(Failure failure)
{
    if (alert_)
        return;
    // Dropped before the subclass hears of it, so that handleFailure finds hasDuel() false and can
    // begin a new attempt.
    dropAttempt();
    handleFailure(failure);
}

void PreDuelScreen::handleOpponentGone()
{
    if (!alert_) {
        leaveAfterAlert({.title = text("AV_TITLE_PLAYER_LEFT_CANCEL"),
                         .message = text("AV_DESCRIPTION_PLAYER_LEFT_CANCEL")});
    }
}

void PreDuelScreen::leaveAfterError(const std::string& message)
{
    leaveAfterAlert({.title = text("ERROR"), .message = message});
}

void PreDuelScreen::leaveAfterAlert(Alert alert)
{
    // Must precede showAlert: the alert is bound to visit(), which stop() cancels.
    stop();
    alert.onClosed = [this](int) { leave(); };
    showAlert(std::move(alert));
}

void PreDuelScreen::showAlert(Alert alert)
{
    closeAlert();
    alert.layout = Alert::Layout::horizontal;
    // The reference is cleared before the caller's handler runs, so that the handler can show
    // another alert or fail() without meeting the old one.
    alert.onClosed = [this, onClosed = std::move(alert.onClosed)](int index) {
        alert_ = {};
        onClosed(index);
    };
    alert_ = game.alerts.showAlert(visit(), std::move(alert));
}

void PreDuelScreen::closeAlert()
{
    if (alert_)
        game.alerts.cancelAlert(std::exchange(alert_, {}));
}

} // namespace kelvaro::duel
