/*
 * Sends the requests that answer a set of messages, and brings the store into line with them. Each
 * call makes one Batch, which raises the busy overlay, and each request gets its callback from
 * await(). That callback counts the request and holds a shared pointer, so the batch lives until
 * its last reply. A life is credited only after a successful reply, while a helped friend is
 * marked as soon as the request is sent.
 */
#include "features/lives/inbox_actions.h"

#include "features/lives/social_requests.h"
#include "ui/game.h"
#include "ui/screen/hooks.h"

namespace kelvaro::lives {
namespace {

// A negative count stands for unlimited lives and stays as it is, and so does a full one. With a
// maximum of 5, 4 becomes 5 and 5 remains 5.
void creditLife(Game& game)
{
    const auto profile = game.store.getObjectForKey(keys::profil);
    if (!profile || profile->nbLives < 0 || profile->nbLives >= profile->maxLives())
        return;
    ++profile->nbLives;
    if (auto* hearts = game.screens.currentAs<HeartsHooks>())
        hearts->refreshHearts();
}

void markAsHelped(Game& game, UserId id)
{
    if (const auto friends = game.store.getObjectForKey(keys::friends); friends && friends->contains(id))
        friends->at(id).isBlocked = false;
    // The message badge counts from the profile's own list.
    if (const auto profile = game.store.getObjectForKey(keys::profil)) {
        for (FriendRecord& person : profile->friends)
            person.isBlocked = person.isBlocked && person.id != id;
    }
}

/// Requests that are in flight together. The busy overlay is up until the last has been answered.
class Batch : public std::enable_shared_from_this<Batch> {
public:
    Batch(Game& game, Callback done) : game_(game), done_(std::move(done)) { game.waitScreen.appear(); }

    void takeLives(const Messages& messages)
    {
        for (const LifeNotification& life : messages.SEND_LIFE) {
            // Without an id the address would be the one that deletes every notification.
            if (!life.id.empty())
                game_.server.cleanNotifications(game_.lifetime, life.id,
                                                await([&game = game_] { creditLife(game); }));
        }
    }

    void help(const Messages& messages)
    {
        for (const FriendRecord& person : messages.ASK_HELP) {
            game_.server.sendHelp(game_.lifetime, person.id, await());
            markAsHelped(game_, person.id);
        }
    }

    // Joins the ids without looking for duplicates. The inbox has already taken the senders of
    // lives out of SENDABLE.
    void sendLives(const Messages& messages)
    {
        std::vector<SocialId> ids;
        for (const LifeNotification& life : messages.SEND_LIFE)
            ids.push_back(life.facebookId);
        for (const SocialFriend& person : messages.SENDABLE)
            ids.push_back(person.id);
        // Sent even when there are no ids, so a batch that answers empty lists still has a reply
        // to wait for before it finishes. The callback keeps its own copy of the ids, as the
        // messages may be gone by then.
        game_.server.sendNotification(
            game_.lifetime, sendLifeNotification, ids, {},
            await([&game = game_, ids] { sendRequests(game, ids, RequestKind::sendLife); }));
    }

private:
    // Needs a batch that a shared pointer already owns, so it cannot be called from the
    // constructor.
    OnStatus await(Callback onSuccess = {})
    {
        ++awaited_;
        return [self = shared_from_this(), onSuccess = std::move(onSuccess)](const ServerReply& reply) {
            if (onSuccess && !reply.isError)
                onSuccess();
            self->countReply();
        };
    }

    void countReply()
    {
        // Failed replies count too. Three requests go 3, 2, 1, 0, and only the last one lowers the
        // overlay.
        if (--awaited_ > 0)
            return;
        game_.waitScreen.disappear();
        if (done_)
            done_();
    }

    Game& game_;
    Callback done_;
    int awaited_ = 0;
};

} // namespace

void answerAllMessages(Game& game, const Messages& messages, Callback done)
{
    const auto batch = std::make_shared<Batch>(game, std::move(done));
    batch->takeLives(messages);
    batch->help(messages);
    batch->sendLives(messages);
}

void answerMessage(Game& game, const Messages& message)
{
    const auto batch = std::make_shared<Batch>(game, Callback());
    // A received life is handled by both calls, one to send a life back and one to take it. For a
    // friend who is only sent a life, takeLives() finds an empty list.
    if (message.ASK_HELP.empty()) {
        batch->sendLives(message);
        batch->takeLives(message);
    } else {
        batch->help(message);
    }
}

} // namespace kelvaro::lives
