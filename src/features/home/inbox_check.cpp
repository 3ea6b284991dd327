/*
 * Fetches the notifications under the wait screen and turns the reply into one popup at most. A
 * refusal for want of a connection leads to one more request once the connection is up; both
 * replies end in openInboxFor(). The callbacks hang on game.lifetime, not on a screen.
 */
#include "features/home/inbox_check.h"

#include "features/lives/inbox.h"
#include "features/lives/request_pickers.h"
#include "features/lives/social_requests.h"
#include "ui/game.h"

#include <algorithm>

namespace kelvaro::home {
namespace {

constexpr int unauthorized = 401;

bool hasFriendInNeed(const FriendMap& friends)
{
    return std::ranges::any_of(friends, [](const auto& entry) { return entry.second.isBlocked; });
}

bool hasFriendToSendLifeTo(const Game& game, const FriendMap& friends)
{
    const InviteHistory history = game.store.valueForKey(keys::last_fb_invits);
    const auto now = std::chrono::floor<std::chrono::seconds>(game.clock.now());
    // The facebookId test must stay first, as it guards the dereference after it.
    return std::ranges::any_of(friends, [&](const auto& entry) {
        return entry.second.facebookId && canSendLife(history, *entry.second.facebookId, now);
    });
}

/// Only when the social network lists somebody to send a life to, so that it never opens empty.
void offerToSendLives(Game& game)
{
    game.social.getFriends(
        game.lifetime,
        [&game](const SocialFriends& friends) {
            if (!lives::sendableFriends(game, friends.list).empty())
                game.popups.open<lives::MOSendLives>();
        },
        FBManager::Patience::WhileLoggingIn);
}

void openInboxFor(Game& game, const Reply<NotificationsReply>& reply)
{
    // Comes before the error test, or a failed request would leave the wait screen up.
    game.waitScreen.disappear();
    if (reply.isError)
        return;
    const FriendMap friends = game.store.valueForKey(keys::friends);
    if (hasFriendInNeed(friends) || !reply.body.data.empty())
        game.popups.open<lives::MOAcceptMessages>();
    else if (hasFriendToSendLifeTo(game, friends))
        offerToSendLives(game);
}

/// The server client answers that refusal by joining the presence channel afresh.
void askAgainOnceConnected(Game& game)
{
    // Shared because the handler needs the subscription that connect() only returns afterwards.
    // Cancelling it in the handler keeps a later reconnection from opening the inbox again.
    const auto waiting = std::make_shared<Subscription>();
    *waiting = game.PHManager.observer.connected.connect(game.lifetime, [waiting, &game] {
        waiting->cancel();
        game.server.getNotifications(game.lifetime,
                                     [&game](const auto& reply) { openInboxFor(game, reply); });
    });
}

} // namespace

void checkLivesAndMessages(Game& game)
{
    game.waitScreen.appear();
    game.server.getNotifications(game.lifetime, [&game](const Reply<NotificationsReply>& reply) {
        // The status alone is not enough: a 401 with another error code goes to openInboxFor()
        // like any other reply.
        if (reply.status == unauthorized && reply.error().code == errorCodes::clientNotConnected)
            askAgainOnceConnected(game);
        else
            openInboxFor(game, reply);
    });
}

} // namespace kelvaro::home
