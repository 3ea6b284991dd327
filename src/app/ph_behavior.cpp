/*
 * Answers the presence connection's three callbacks. Messages are matched by event type and passed
 * to one private method each, or straight to the division lock or the challenge queue. A close is
 * recorded in the store and, unless it was wanted, leads to a reconnect, whose success hides the
 * overlay again. The `last_close_was_wanted` mark in the store carries the intent of a disconnect
 * to the close reported later, so code that disconnects has to leave it in the right state first.
 */
#include "app/ph_behavior.h"

#include "app/confrontation.h"
#include "engine/core/clock.h"
#include "engine/device/native_ui.h"
#include "services/stored_profile.h"
#include "ui/screen/hooks.h"
#include "ui/screen/navigation_bar.h"
#include "ui/screen/screen.h"
#include "ui/session.h"

namespace kelvaro {

PHBehavior::PHBehavior(Game& game)
    : game_(game), master_(game.PHManager), scope_(game.device.loop),
      divisionLock_(game.device.loop, game.store), friendsSync_(game)
{
    master_.behavior = this;
    // A run that ended before its close was reported may have saved the mark.
    game.store.removeObjectForKey(keys::last_close_was_wanted);
}

PHBehavior::~PHBehavior()
{
    // The connection holds a plain pointer to this handler and must not call it once it is
    // destroyed.
    master_.behavior = nullptr;
}

void PHBehavior::CBConnected()
{
    game_.lostConnection.hide();
    // Each way of reconnecting but a cut from outside has gone through `disconnect`, which stops the loop.
    master_.resetPingCheck();
}

void PHBehavior::CBClose(const ChannelClose& close)
{
    // The mark is read and removed together, so it speaks for one close only and cannot silence
    // the reconnect after a later, unwanted one.
    const bool wasWanted = game_.store.valueForKey(keys::last_close_was_wanted);
    game_.store.removeObjectForKey(keys::last_close_was_wanted);
    if (!master_.channel_name.empty()) {
        const auto at = std::chrono::floor<std::chrono::seconds>(close.at);
        game_.store.setObjectForKey(keys::last_close, LastCloseRecord{at, master_.channel_name});
        game_.store.synchronize();
    }
    // No reconnect is needed when a newer connection is already up or on its way, and none is
    // tried when there is no user token to connect with.
    if (wasWanted || master_.isUpOrComing() || master_.currentUserToken.empty())
        return;
    game_.lostConnection.show();
    master_.reconnect();
}

void PHBehavior::CBMessageReceived(const ChannelMessage& message)
{
    // The first event type that matches takes the message, and a message that matches none is
    // ignored.
    if (const auto profile = message.as(events::userInfo))
        takeProfile(*profile);
    else if (message.as(events::userGotPremium))
        grantPremium();
    else if (message.as(events::userReceivedHelp))
        divisionLock_.receiveHelp();
    else if (const auto change = message.as(events::clientStateChanged))
        takeFriendState(*change);
    else if (const auto request = message.as(events::gameRequest))
        takeChallenge(*request);
    else if (const auto cancelled = message.as(events::gameRequestCancelled);
             cancelled && game_.challengeQueue != nullptr)
        game_.challengeQueue->handleRequestCancelled(*cancelled);
    else if (const auto duel = message.as(events::gameCreated))
        routeCreatedDuel(*duel);
    else if (const auto verdict = message.as(events::playerLeft))
        endDesertedDuel(*verdict);
    else if (message.as(events::invalidClientVersion))
        askToUpdate();
    else if (const auto other = message.as(events::clientAlreadyConnected))
        rejoin(other->channel);
    else if (message.as(events::clientDisconnected))
        signOutByForce();
}

void PHBehavior::takeProfile(const UserProfile& profile)
{
    // A profile that carries no friends says nothing about them, so the stored friends are kept
    // rather than emptied.
    if (profile.carriesFriends)
        takeFriends(profile.friends);
    // Has to come before the friends sync, which compares the stored profile's id with this one
    // before it acts on an answer.
    storeUserInfo(game_.store, profile);
    friendsSync_.start(profile);
    if (game_.deviceClass.isiOS)
        game_.notifications.askPushAuthorization();
    divisionLock_.restartCountdown();
    game_.notifications.refresh();
    game_.server.linkDevice();
}

void PHBehavior::takeFriends(const std::vector<FriendRecord>& friends)
{
    game_.store.setObjectForKey(keys::friends, friendsById(friends));
    // The bar outlives sessions, and has heard of no change while the connection was down.
    if (NavigationBar* bar = game_.navigation_bar.get()) {
        // Counting starts again from nothing, so friends that are gone from the new list do not
        // linger in the badge.
        bar->resetFriends();
        for (const FriendRecord& record : friends)
            bar->updateFriendsCount(record.id, record.state);
    }
}

void PHBehavior::grantPremium()
{
    const auto profile = game_.store.getObjectForKey(keys::profil);
    // A repeated grant ends here and leaves the lives and the menu as they are.
    if (!profile || profile->premium)
        return;
    profile->premium = true;
    profile->premiumExpiresAt.reset();
    profile->nbLives = NB_MAX_LIVES_PREMIUM;
    if (game_.option_view && game_.rebuildSideMenu)
        game_.rebuildSideMenu();
    game_.store.synchronize();
}

void PHBehavior::takeFriendState(const FriendStateChange& change)
{
    // Id 0 is turned away before the lookup, because `[]` creates an entry for an id that it does
    // not find.
    if (change.id == 0)
        return;
    (*game_.store.getOrCreate(keys::friends))[change.id].state = change.state;
    if (game_.navigation_bar)
        game_.navigation_bar->updateFriendsCount(change.id, change.state);
}

void PHBehavior::takeChallenge(const ChallengeRequest& request)
{
    // Remembered even when there is no queue to show the invitation.
    rememberConfrontation(game_.store, request);
    if (game_.challengeQueue != nullptr)
        game_.challengeQueue->addInvit(request.id, request.user);
}

void PHBehavior::routeCreatedDuel(const GameCreated& duel)
{
    // While either of these screens is current, the queue is not told of the duel.
    const bool isAwaited = game_.screens.isCurrent(screens::waiting_opponent) ||
                           game_.screens.isCurrent(screens::search_oponent);
    if (!isAwaited && game_.challengeQueue != nullptr)
        game_.challengeQueue->handleGameCreated(duel);
}

void PHBehavior::endDesertedDuel(const DuelVerdict& verdict)
{
    // The duel is searched for by screen name, whether or not that screen is current. With neither
    // screen there, the verdict is dropped.
    auto* duel = game_.screens.find<DuelHooks>(screens::game);
    if (duel == nullptr)
        duel = game_.screens.find<DuelHooks>(screens::game_friends);
    if (duel == nullptr)
        return;
    duel->opponentLeft(verdict);
}

void PHBehavior::askToUpdate()
{
    const Localizable& texts = game_.texts;
    // The index is ignored, so the store page opens however the alert reports its closing.
    const auto openStorePage = [this](int /*index*/) {
        const Settings& settings = game_.settings;
        game_.device.native.openUrl(game_.deviceClass.isiOS ? settings.appleStoreUrl
                                                            : settings.androidStoreUrl);
    };
    game_.alerts.showAlert(scope_, {.title = texts.string("POPUP_NEED_UPDATE_TITLE"),
                                    .message = texts.string("POPUP_NEED_UPDATE_DESCRI"),
                                    .buttons = {{texts.string("POPUP_NEED_UPDATE_BUTTON")}},
                                    .layout = Alert::Layout::horizontal,
                                    .onClosed = openStorePage});
}

// The close that follows is recorded under that name and is not wanted, so the next connection joins it.
void PHBehavior::rejoin(const std::string& channel)
{
    if (channel.empty())
        return;
    // With the mark set, `CBClose` would return before it reconnects. The channel name must also
    // be in place before `disconnect`, since `CBClose` reads it for its record.
    game_.store.removeObjectForKey(keys::last_close_was_wanted);
    master_.channel_name = channel;
    master_.disconnect();
}

// Ends play and connections first, then the session, and opens the sign-in screen only once the
// alert is closed. The popup loop relies on `removeSelf` taking each popup out of `popups` at
// once, as `find` would otherwise return the same one for ever.
void PHBehavior::signOutByForce()
{
    if (Screen* screen = game_.screens.current())
        screen->abandon();
    game_.PHGameManager.disconnect();
    game_.waitScreen.disappear();
    closeNativeAlert(game_);
    logout(game_);
    // Popups belong to no screen, and would otherwise stand over the sign-in screen.
    while (auto* popup = game_.popups.find<Modal>())
        popup->removeSelf();

    const auto goToSignIn = [this](int /*index*/) { game_.screens.gotoScene(screens::co_connection); };
    game_.alerts.showAlert(
        scope_, {.message = game_.texts.string("ERROR_ALREADY_CONNECTED"), .onClosed = goToSignIn});
}

} // namespace kelvaro
