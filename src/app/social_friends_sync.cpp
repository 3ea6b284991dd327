/*
 * Compares the linked friends in a profile with the social network's list, sends the differences
 * to the game server and, once it agrees, applies them to the store, the navigation bar and a
 * current friends screen. Two answers are awaited in turn, and after each one `isSignedIn` checks
 * that the same player is still there.
 */
#include "app/social_friends_sync.h"

#include "ui/screen/hooks.h"
#include "ui/screen/navigation_bar.h"
#include "ui/screen/screen.h"

#include <set>

namespace kelvaro {

SocialFriendsSync::SocialFriendsSync(Game& game)
    : game_(game), asking_(game.device.loop), updating_(game.device.loop)
{
}

void SocialFriendsSync::start(const UserProfile& profile)
{
    // Cancelled before the check for a linked account, so a profile without one also ends an
    // earlier question.
    asking_.cancel();
    if (!profile.facebookId)
        return;
    game_.social.getFriends(asking_, [this, profile](const SocialFriends& answer) {
        // A failed answer must not pass for a list: an empty one would remove every linked friend.
        if (!answer.failed && isSignedIn(profile.id))
            sendChanges(profile, answer.list);
    });
}

// With linked friends A and B in the profile and B and C listed, A is removed and C is added.
// Friends without a linked id are left alone.
void SocialFriendsSync::sendChanges(const UserProfile& profile, const std::vector<SocialFriend>& listed)
{
    std::set<SocialId> atNetwork;
    for (const SocialFriend& person : listed)
        atNetwork.insert(person.id);

    UpdateFriendsRequest changes{.source = FriendSource::facebook};
    std::set<SocialId> known;
    std::vector<FriendRecord> removed;
    for (const FriendRecord& record : profile.friends) {
        if (!record.facebookId)
            continue;
        const SocialId& id = *record.facebookId;
        known.insert(id);
        if (!atNetwork.contains(id)) {
            changes.remove.push_back(id);
            removed.push_back(record);
        }
    }
    for (const SocialFriend& person : listed) {
        if (!person.id.empty() && !known.contains(person.id))
            changes.add.push_back(person.id);
    }

    // Sent even when nothing has changed. The reply is awaited in a scope of its own, which a
    // newer `start` does not cancel.
    game_.server.updateFriends(updating_, changes,
                               [this, removed, player = profile.id](const Reply<FriendsReply>& reply) {
                                   if (!reply.isError && isSignedIn(player))
                                       applyChanges(removed, reply.body.data);
                               });
}

void SocialFriendsSync::applyChanges(const std::vector<FriendRecord>& removed,
                                     const std::vector<FriendRecord>& added)
{
    const auto friends = game_.store.getOrCreate(keys::friends);
    // Removal goes first, so a friend who is in both lists ends up stored.
    for (const FriendRecord& record : removed)
        friends->erase(record.id);
    for (const auto& [id, record] : friendsById(added))
        friends->insert_or_assign(id, record);
    game_.store.synchronize();
    // The badge counts on every screen; the friends screen, when it is current, counts them again.
    if (NavigationBar* bar = game_.navigation_bar.get()) {
        for (const FriendRecord& record : removed)
            bar->updateFriendsCount(record.id, PresenceState::offline);
        for (const FriendRecord& record : added)
            bar->updateFriendsCount(record.id, record.state);
    }
    if (auto* list = game_.screens.currentAs<FriendListHooks>())
        list->handleUpdateEvent(removed, added);
}

bool SocialFriendsSync::isSignedIn(UserId player) const
{
    const auto profile = game_.store.getObjectForKey(keys::profil);
    return profile && profile->id == player;
}

} // namespace kelvaro
