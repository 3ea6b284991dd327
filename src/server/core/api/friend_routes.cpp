#include "server/core/api/context.h"
#include "server/core/api/validation.h"

#include <set>

namespace kelvaro::server {
namespace {

/// The accounts behind the entries of a request's list. Entries that name nobody are passed over.
template <class LookUp>
std::set<UserId> accountsOf(const std::vector<std::string>& entries, std::string_view field, LookUp lookUp)
{
    checkListSize(entries.size(), field);
    std::set<UserId> users;
    for (const std::string& entry : entries) {
        if (const std::optional<UserId> user = lookUp(entry))
            users.insert(*user);
    }
    return users;
}

/// The other side of a new friendship did not ask for it, so their game has yet to learn of it.
void introduce(Presence& presence, UserId user, UserId newFriend)
{
    presence.sendProfile(newFriend);
    if (presence.isOnline(user))
        presence.send(newFriend, events::clientStateChanged, {user, presence.stateOf(user)});
}

/// Gives those for whom it changed something.
std::vector<UserId> befriendAll(FriendStore& friends, UserId user, const std::set<UserId>& others,
                                FriendSource source)
{
    std::vector<UserId> changed;
    for (const UserId other : others) {
        if (friends.befriend(user, other, source))
            changed.push_back(other);
    }
    return changed;
}

template <class Users>
FriendsReply listFriends(Context& context, UserId user, const Users& others)
{
    FriendsReply reply;
    for (const UserId other : others) {
        if (const std::optional<Friendship> friendship = context.storage.friends.between(user, other))
            reply.data.push_back(context.presence.friendRecord(user, *friendship));
    }
    reply.totalCount = static_cast<int>(reply.data.size());
    return reply;
}

Reply addFriend(Context& context, const Call& call)
{
    Storage& storage = context.storage;
    const auto named = accountsOf(call.body<AddFriendRequest>().friends, "friends",
                                  [&](const std::string& name) { return storage.accounts.idOfName(name); });
    const auto added = std::make_shared<std::vector<UserId>>();
    return Stored{.write =
                      [added, user = call.user, named](Storage& storage) {
                          *added = befriendAll(storage.friends, user, named, FriendSource::regular);
                      },
                  .finish =
                      [&context, added, user = call.user, named] {
                          for (const UserId other : *added)
                              introduce(context.presence, user, other);

                          // Here alone the game reads the wins as its own player's.
                          FriendsReply reply = listFriends(context, user, named);
                          for (FriendRecord& record : reply.data)
                              record.nbWins = record.nbGames - record.nbWins - record.nbDraws;
                          return jsonResponse(reply);
                      }};
}

Reply updateFriends(Context& context, const Call& call)
{
    Storage& storage = context.storage;
    const auto update = call.body<UpdateFriendsRequest>();
    const bool social = update.source == FriendSource::facebook;
    const bool linked = storage.accounts.card(call.user).socialId.has_value();
    const auto lookUp = [&](const std::string& id) -> std::optional<UserId> {
        if (social)
            return linked && storage.social.find(id) ? storage.accounts.idOfSocial(id) : std::nullopt;
        const std::optional<UserId> user = parseWholeNumber(id);
        return user && storage.accounts.exists(*user) ? user : std::nullopt;
    };
    const auto toRemove = accountsOf(update.remove, "remove", lookUp);
    const auto toAdd = accountsOf(update.add, "add", lookUp);

    struct Changes {
        std::vector<UserId> removed;
        std::vector<UserId> added;
    };
    const auto changes = std::make_shared<Changes>();
    return Stored{
        .write =
            [changes, social, user = call.user, toRemove, toAdd, source = update.source](Storage& storage) {
                for (const UserId other : toRemove) {
                    // A profile makes a game compare its social friends again, so telling of a social
                    // removal could set two games that disagree undoing each other for ever.
                    if (social)
                        storage.friends.partSocially(user, other);
                    else if (storage.friends.part(user, other))
                        changes->removed.push_back(other);
                }
                changes->added = befriendAll(storage.friends, user, toAdd, source);
            },
        .finish =
            [&context, changes, user = call.user] {
                for (const UserId other : changes->removed)
                    context.presence.sendProfile(other);
                for (const UserId other : changes->added)
                    introduce(context.presence, user, other);
                return jsonResponse(listFriends(context, user, changes->added));
            }};
}

Reply getFriendsStats(Context& context, const Call& call)
{
    Storage& storage = context.storage;
    FriendsStatsReply reply;
    for (const UserId opponent : storage.tallies.opponentsOf(call.user, FriendStore::mostFriends)) {
        reply.data.push_back(storage.tallies.headToHead(call.user, opponent));
        reply.data.back().opponent.avatar = storage.accounts.card(opponent).avatar;
    }
    return jsonResponse(reply);
}

} // namespace

void addFriendRoutes(Router& router, Context& context)
{
    router.addSignedIn(endpoints::addFriend, with(context, addFriend));
    router.addSignedIn(endpoints::updateFriends, with(context, updateFriends));
    router.addSignedIn(endpoints::getFriendsStats, with(context, getFriendsStats));
}

} // namespace kelvaro::server
