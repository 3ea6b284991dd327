#include "features/friends/challenge_queue.h"

#include "features/friends/invitation_popups.h"
#include "ui/screen/screen.h"

#include <algorithm>

namespace kelvaro::friends {
namespace {

constexpr Millis firstCheckDelay = 50ms;
constexpr Millis checkInterval = 200ms;
constexpr Millis invitationLifetime = 60s;

/// Beside those of the random duel.
constexpr std::array<ScreenName, 6> undisturbedScreens{screens::waiting_opponent,  screens::game_friends,
                                                       screens::stats_end_friends, screens::mp_profile,
                                                       screens::ma_account,        screens::he_categories};

} // namespace

ChallengeQueue::ChallengeQueue(Game& game)
    : game_(game), pending_(game, [this](UserId friendId) { return dropInvitFrom(friendId); }),
      life_(game.lifetime.loop())
{
    // When two challenges cross, the friend's may arrive after the reply; their duel has used it up.
    game.PHManager.observer.addObs(life_, events::gameCreated,
                                   [this](const GameCreated& duel) { dropInvitFrom(duel.player2.id); });
}

ChallengeQueue& ChallengeQueue::of(const Game& game)
{
    return dynamic_cast<ChallengeQueue&>(*game.challengeQueue);
}

void ChallengeQueue::addInvit(const ChallengeId& request, const Challenger& from)
{
    killInvit(Farewell::Silent);
    currentInvit_ = Invitation{request, from};
    currentTimer_ = life_.after(firstCheckDelay, [this] { checkInvit(); });
    timeoutTimer_ = life_.after(invitationLifetime, [this] { killInvit(Farewell::Decline); });
}

void ChallengeQueue::checkInvit()
{
    if (!currentInvit_)
        return;
    currentTimer_.cancel();
    const Invitation invitation = *currentInvit_;
    auto* results = game_.screens.currentAs<RematchHooks>();
    if (results != nullptr && results->takeRematchRequest(invitation.ID, invitation.user))
        killInvit(Farewell::Silent);
    else if (isHeldBack())
        currentTimer_ = life_.after(checkInterval, [this] { checkInvit(); });
    else
        consumeInvit(invitation);
}

bool ChallengeQueue::isHeldBack() const
{
    const Screens& table = game_.screens;
    if (table.currentName().name.starts_with(screens::randomDuelPrefix) ||
        std::ranges::any_of(undisturbedScreens, [&](ScreenName name) { return table.isCurrent(name); }))
        return true;
    if (const Screen* screen = table.current(); screen && (screen->disableInvit || screen->isTransiting()))
        return true;
    return pending_.isUnderWay() || game_.popups.Current_MO_Ref ||
           game_.popups.find<ChallengeReceived>() != nullptr || game_.alerts.isAlert();
}

void ChallengeQueue::consumeInvit(const Invitation& invitation)
{
    killInvit(Farewell::Silent);
    game_.popups.open<ChallengeReceived>(invitation.ID, invitation.user);
}

void ChallengeQueue::killInvit(Farewell farewell)
{
    currentTimer_.cancel();
    timeoutTimer_.cancel();
    if (currentInvit_ && farewell == Farewell::Decline)
        game_.server.cancelChallenge(currentInvit_->ID);
    currentInvit_.reset();
}

bool ChallengeQueue::dropInvitFrom(UserId friendId)
{
    const bool isTheirs = currentInvit_ && currentInvit_->user.id == friendId;
    if (isTheirs)
        killInvit(Farewell::Silent);
    return isTheirs;
}

void ChallengeQueue::closePopup(const std::optional<ChallengeId>& request) const
{
    if (auto* popup = game_.popups.find<ChallengeReceived>();
        popup && (!request || popup->request() == *request))
        popup->hide(0);
}

// The popup may show an older invitation than the one held back behind it, so a request that the server names
// ends only its own. From a server that names none: a refusal only ever goes to the challenger; an expiry
// goes to both, but the server tells nobody of the end of a friend's challenge while their own is out; and
// it tells only of the end of the newest invitation it sent, which is the one held when there is one. That
// one has ended already, so nothing is declined.
void ChallengeQueue::handleRequestCancelled(const ChallengeCancelled& cancelled)
{
    if (cancelled.id) {
        closePopup(cancelled.id);
        if (currentInvit_ && currentInvit_->ID == *cancelled.id)
            killInvit(Farewell::Decline);
        return;
    }
    const CancelReason reason = cancelled.reason;
    if (reason == CancelReason::declined || (reason == CancelReason::timeout && hasOwnChallengeOut()))
        return;
    if (currentInvit_)
        killInvit(Farewell::Silent);
    else
        closePopup();
}

bool ChallengeQueue::hasOwnChallengeOut() const
{
    return pending_.isUnderWay() || game_.screens.isCurrent(screens::waiting_opponent);
}

void ChallengeQueue::handleAppSuspend()
{
    currentTimer_.cancel();
    timeoutTimer_.cancel();
}

void ChallengeQueue::handleSignOut()
{
    pending_.abandon();
    killInvit(Farewell::Silent);
}

void ChallengeQueue::acceptFromNotification(const ChallengeRequest& request)
{
    constexpr std::string_view origin = "accept_request_notif";
    const Challenger& from = request.user;
    closePopup();
    game_.GAME_ORIGIN = origin;
    if (game_.screens.isCurrent(screens::waiting_opponent) ||
        game_.screens.isCurrent(screens::search_oponent)) {
        // These two take a created duel themselves, so there is nothing to wait for here.
        game_.waitScreen.disappear();
        game_.server.challengeFriend(life_, from.id);
        return;
    }
    challenge(life_, {.opponent = {from.id, from.username, from.avatar, request.nbGames},
                      .answers = request.id,
                      .origin = origin});
}

} // namespace kelvaro::friends
