#include "features/lives/social_requests.h"

#include "ui/game.h"
#include "ui/session.h"

namespace kelvaro::lives {

void sendRequests(Game& game, const std::vector<SocialId>& ids, RequestKind kind, SentEvent event,
                  std::function<void(std::size_t)> onSent)
{
    // Without a social session the requests cannot go, and that says nothing of the game's own session.
    const bool hadSocialSession = game.social.status() == FBManager::Status::Connected;
    const auto onAnswer = [&game, event, selected = ids.size(), hadSocialSession,
                           onSent = std::move(onSent)](const InviteAnswer& answer) {
        // Each dialog of one sending reports the dead session, and only the first may act on it.
        if (!hasSessionToken(game))
            return;
        if (answer.sessionIsDead()) {
            if (!hadSocialSession)
                return;
            logout(game);
            game.screens.gotoScene(screens::co_connection, slideLeft(slideTime));
        } else if (answer.wasSent()) {
            const std::size_t counted =
                event.count == SentEvent::Count::selected ? selected : answer.invitedIDs.size();
            if (!event.path.empty())
                game.analytics.designEvent(event.path, static_cast<int>(counted));
            if (onSent)
                onSent(answer.invitedIDs.size());
        }
    };
    game.social.inviteFriends(game.lifetime, ids, kind, onAnswer);
}

std::vector<SocialFriend> sendableFriends(const Game& game, std::vector<SocialFriend> friends)
{
    const InviteHistory history = game.store.valueForKey(keys::last_fb_invits);
    const auto now = std::chrono::floor<std::chrono::seconds>(game.clock.now());
    std::erase_if(friends, [&](const SocialFriend& entry) { return !canSendLife(history, entry.id, now); });
    return friends;
}

} // namespace kelvaro::lives
