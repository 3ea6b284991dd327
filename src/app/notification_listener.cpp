/*
 * Stores the push token, and hands challenges from remote notifications to the challenge queue. A
 * challenge is accepted at once if the presence connection is up or coming and already has a
 * channel name; otherwise it waits for the next `connected` signal. Remote events are ignored
 * while there is no session token.
 */
#include "app/notification_listener.h"

#include "app/confrontation.h"
#include "ui/game.h"
#include "ui/screen/hooks.h"
#include "ui/session.h"

namespace kelvaro {

NotificationListener::NotificationListener(Game& game)
    : game_(game), scope_(game.device.loop), waiting_(game.device.loop)
{
    game.device.notifications.received.connect(scope_, [this](const auto& event) { handle(event); });
}

void NotificationListener::handle(const NotificationPlugin::Event& event)
{
    using Kind = NotificationPlugin::Event::Kind;
    if (event.kind == Kind::Registration) {
        game_.store.setObjectForKey(keys::device_token, event.data);
        if (hasSessionToken(game_))
            game_.server.linkDevice();
    } else if (event.kind == Kind::Remote && hasSessionToken(game_)) {
        if (const auto challenge = decodeComplete<ChallengeRequest>(event.data))
            handleChallenge(*challenge);
    }
}

void NotificationListener::handleChallenge(const ChallengeRequest& challenge)
{
    // A newer challenge replaces the one still waiting, even when it is accepted at once itself.
    waiting_.cancel();
    // The notification that launched the game arrives when its first connection has only just been asked for.
    const bool hasEverSubscribed = !game_.PHManager.channel_name.empty();
    if (game_.PHManager.isUpOrComing() && hasEverSubscribed) {
        accept(challenge);
        return;
    }
    const std::string recipient = game_.store.valueForKey(keys::usk);
    game_.PHManager.observer.connected.connect(waiting_, [this, challenge, recipient] {
        // One connection settles the challenge, whoever is signed in by then, so later
        // reconnections do not accept it again.
        waiting_.cancel();
        if (game_.PHManager.currentUserToken != recipient)
            return;
        game_.waitScreen.appear();
        accept(challenge);
    });
}

void NotificationListener::accept(const ChallengeRequest& challenge)
{
    rememberConfrontation(game_.store, challenge);
    if (game_.challengeQueue != nullptr)
        game_.challengeQueue->acceptFromNotification(challenge);
}

} // namespace kelvaro
