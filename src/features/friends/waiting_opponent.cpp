/*
 * Takes a friend duel from the invitation to the wheel, each step starting the next. willShow
 * listens for the duel and for a cancellation; the duel's arrival leads through scheduleProcess to
 * launchGameProcess, which joins the channel against a time limit. Once connected, reveal shows
 * the opponent and waitOrSpin starts the wheel, at once or after a PremiumWait. The hourglass runs
 * beside this chain and learns from opponentFound_ that it should stop.
 */
#include "features/friends/waiting_opponent.h"

#include "engine/core/event_loop.h"
#include "features/friends/hourglass.h"
#include "features/friends/premium_wait.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"

namespace kelvaro::friends {
namespace {

/// Time to look at the two panels when the duel came with the screen.
constexpr Millis launchDelayOnOpening = 1300ms;
/// Longer than the slide, so that the panels exist by then.
constexpr Millis launchDelayWhileSliding = 500ms;
constexpr Millis joinTimeLimit = 15s;
constexpr double absentFriendAlpha = 0.5;

} // namespace

LobbyScreen::LobbyScreen(Stage& stage, Game& game)
    : PreDuelScreen(stage, game, screens::waiting_opponent, screens::game_friends),
      params_(params(screens::waiting_opponent))
{
}

void LobbyScreen::willShow()
{
    // Without a friend the base class set-up is skipped as well, and didShow makes the same test
    // before it touches the panels.
    if (!hasFriend())
        return;
    PreDuelScreen::willShow();
    Observer& presence = game.PHManager.observer;
    presence.addObs(visit(), events::gameRequestCancelled,
                    [this](const ChallengeCancelled& event) { handleCancelled(event.reason); });
    // isTransiting() is read when the duel arrives, not when the listener is set: during the slide
    // the launch waits 500 ms, afterwards it does not wait.
    listenForDuel([this] { scheduleProcess(isTransiting() ? launchDelayWhileSliding : 0ms); });
    if (params_.game_created)
        acceptDuel(*params_.game_created);
}

void LobbyScreen::didShow()
{
    game.screens.removeHidden();
    if (!hasFriend())
        return;
    // hourglass_ is tested inside the callback because it is created further down, and only when
    // the duel did not come with the screen.
    view().launchSearchAnim(player({}), opponent({}), [this] {
        if (hourglass_)
            attempt().after(duel::VersusView::flashTime, [this] { runHourglass(); });
    });
    if (!params_.game_created)
        createHourglass();
    else if (hasDuel())
        scheduleProcess(launchDelayOnOpening);
}

void LobbyScreen::willHide()
{
    // The pause acts on the stage's loop, which outlasts this screen. Leaving while the connection
    // is lost would otherwise hand the next screen frozen animations.
    PreDuelScreen::willHide();
    handleResumeConnexion();
}

void LobbyScreen::handleLostConnexion()
{
    animationsPaused_ = true;
    stage().loop().pauseAnimations();
}

// Does nothing unless handleLostConnexion has paused the animations since the last resume, which
// is why willHide can call it unconditionally.
void LobbyScreen::handleResumeConnexion()
{
    if (std::exchange(animationsPaused_, false))
        stage().loop().resumeAnimations();
}

void LobbyScreen::leave()
{
    if (!params_.invitID.empty())
        game.server.cancelChallenge(params_.invitID);
    game.screens.gotoScene(screens::home_friends, game.screens.back());
}

void LobbyScreen::handleFailure(Failure /*failure*/)
{
    leaveAfterError(text("ERROR_CHALLENGE_FAILED"));
}

void LobbyScreen::handleCancelled(CancelReason reason)
{
    // The event names no challenge, but this one can no longer be meant once it has led to a duel.
    if (!hasDuel())
        leaveAfterError(reason == CancelReason::declined ? text("DECLINED_CHALLENGE")
                                                         : text("CANCELLED_CHALLENGE"));
}

void LobbyScreen::scheduleProcess(Millis delay)
{
    attempt().after(delay, [this] { launchGameProcess(); });
}

void LobbyScreen::launchGameProcess()
{
    message().player1.id = game.store.valueForKey(keys::profil).id;
    message().player2.id = params_.player2.id;
    // A count given with the screen's parameters wins; without one, the count already in the
    // message stays.
    message().player2.nbGames = params_.player2.nbGames.value_or(message().player2.nbGames);
    opponentFound_ = true;

    // The time limit and the handler are both in place before joinDuelChannel, so a connection
    // that comes at once is not missed.
    joinDeadline_ = attempt().after(joinTimeLimit, [this] { fail(Failure::Connection); });
    // reveal cancels the deadline, so a later connected signal, such as one after a reconnection,
    // finds it inactive and does not play the reveal again.
    game.PHGameManager.observer.connected.connect(attempt(), [this] {
        if (joinDeadline_.isActive())
            reveal();
    });
    joinDuelChannel();
}

void LobbyScreen::reveal()
{
    joinDeadline_.cancel();
    endAnim(player(game.store.valueForKey(keys::profil).country), opponent(message().player2.country),
            duel::VersusBar::Details::FlagAndRecord, [this] { waitOrSpin(); });
}

void LobbyScreen::waitOrSpin()
{
    const PremiumRights rights{.mine = game.store.valueForKey(keys::profil).premium,
                               .other = message().player2.premium};
    const std::optional<FriendStatsEntry> record = headToHead();
    // The stored record is preferred, then the count from the parameters, then 0, which counts as
    // a first duel. Two duels played, without premium on both sides, give 10 s and the event
    // "withFriends:wait_10:start_wait".
    const auto wait = waitBeforeDuel(record ? record->nbGames : params_.player2.nbGames.value_or(0), rights);
    if (wait <= 0s) {
        game.analytics.designEvent("withFriends:wait_0");
        startWheel();
        return;
    }
    const std::string waitEvent = "withFriends:wait_" + std::to_string(wait.count());
    game.analytics.designEvent(waitEvent + ":start_wait");
    add<PremiumWait>(game, attempt(), wait, rights, [this, waitEvent] {
        game.analytics.designEvent(waitEvent + ":start_game");
        startWheel();
    });
}

void LobbyScreen::createHourglass()
{
    duel::PlayerPanel& panel = view().opponentPanel();
    panel.avatar().alpha = absentFriendAlpha;
    // Without this the panel's red would show through the face.
    const LayoutFrame frame = getFrame("grp_infos_2", screens::search_oponent);
    panel.add<Rectangle>(Box{0, 0, frame["ava_w"], frame["ava_h"]}, palette::navy, frame["ava_w"] / 2)
        .toBack();
    // The hourglass and its label share one group, so that stopHourglass can hide both with a
    // single flag.
    wait_grp_ = panel.add<Group>();
    hourglass_ = wait_grp_->add<Hourglass>(getFrame("hourglass"));
    wait_grp_->add<Label>(text("WAITING_LABEL"), getFrame("waiting_label"));
}

void LobbyScreen::runHourglass()
{
    // The callback returns true while the friend is missing. Once opponentFound_ is set, it
    // restores the panel and returns false.
    hourglass_->launchFall(attempt(), [this] {
        if (opponentFound_)
            stopHourglass();
        return !opponentFound_;
    });
}

void LobbyScreen::stopHourglass()
{
    wait_grp_->isVisible = false;
    view().opponentPanel().avatar().alpha = 1;
}

std::optional<FriendStatsEntry> LobbyScreen::headToHead() const
{
    const auto records = game.store.getObjectForKey(keys::friends_stats);
    if (!records || !records->contains(params_.player2.id))
        return std::nullopt;
    return records->at(params_.player2.id);
}

duel::Contestant LobbyScreen::player(const std::string& country) const
{
    const UserProfile profile = game.store.valueForKey(keys::profil);
    return {profile.username, profile.avatar,
            text("VICTORY_COUNT", {headToHead().value_or(FriendStatsEntry{}).w}), country};
}

// The record is kept from the player's side, so the opponent's victories are the player's losses:
// with w = 4 and l = 2, the player's panel says 4 and this one 2.
duel::Contestant LobbyScreen::opponent(const std::string& country) const
{
    return {params_.player2.username, params_.player2.avatar,
            text("VICTORY_COUNT", {headToHead().value_or(FriendStatsEntry{}).l}), country};
}

} // namespace kelvaro::friends
