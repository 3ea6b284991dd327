#include "server/core/api/context.h"
#include "server/core/api/validation.h"
#include "server/core/support/throttle.h"

#include <set>

namespace kelvaro::server {
namespace {

using namespace std::chrono_literals;

/// Friends made by name in an hour, by one player and with one player.
constexpr int addedInAnHour = 30;
/// The social network's friends made at one call; a later sync makes the rest.
constexpr std::size_t socialAddedAtOnce = 100;

/// Friendship needs no consent, so neither one player nor many strangers may fill a list in one go.
struct AddingGuard {
    Throttle byAdder{addedInAnHour, 1h};
    Throttle byNamed{addedInAnHour, 1h};

    /// Those of `named` that may be added now, each of them counted.
    std::set<UserId> admit(UserId user, const std::set<UserId>& named, SteadyTime now)
    {
        std::set<UserId> admitted;
        const std::string adder = std::to_string(user);
        for (const UserId other : named) {
            const std::string key = std::to_string(other);
            if (byAdder.exhausted(adder, now) || byNamed.exhausted(key, now))
                continue;
            byAdder.count(adder, now);
            byNamed.count(key, now);
            admitted.insert(other);
        }
        if (admitted.empty() && !named.empty())
            throw Refusal(Status::tooManyRequests, "too_many_attempts");
        return admitted;
    }
};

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
    presence.sendProfileSparingly(newFriend);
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

Reply addFriend(Context& context, AddingGuard& guard, const Call& call)
{
    Storage& storage = context.storage;
    const auto named = accountsOf(call.body<AddFriendRequest>().friends, "friends",
                                  [&](const std::string& name) { return storage.accounts.idOfName(name); });
    std::set<UserId> friends;
    std::set<UserId> strangers;
    for (const UserId other : named) {
        if (other != call.user)
            (storage.friends.between(call.user, other) ? friends : strangers).insert(other);
    }
    const std::set<UserId> admitted = guard.admit(call.user, strangers, context.host.steadyNow());

    struct Outcome {
        std::vector<UserId> added;
        bool noRoom = false;
    };
    const auto outcome = std::make_shared<Outcome>();
    return Stored{
        .write =
            [outcome, user = call.user, friends, admitted](Storage& storage) {
                outcome->added = befriendAll(storage.friends, user, admitted, FriendSource::regular);
                outcome->noRoom = outcome->added.size() < admitted.size();
                // A friend on the social network becomes one by name as well.
                std::ranges::copy(befriendAll(storage.friends, user, friends, FriendSource::regular),
                                  std::back_inserter(outcome->added));
            },
        .finish =
            [&context, outcome, user = call.user, named] {
                for (const UserId other : outcome->added)
                    introduce(context.presence, user, other);

                // Here alone the game reads the wins as its own player's.
                FriendsReply reply = listFriends(context, user, named);
                if (reply.data.empty() && outcome->noRoom)
                    throw Refusal(Status::forbidden, "friend_list_full");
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
    // Adding by id would reach anybody: only the social network's friends are added so.
    auto toAdd = accountsOf(update.add, "add", [&](const std::string& id) -> std::optional<UserId> {
        const std::optional<UserId> user = lookUp(id);
        return user && storage.accounts.card(*user).socialId ? user : std::nullopt;
    });
    while (toAdd.size() > socialAddedAtOnce)
        toAdd.erase(std::prev(toAdd.end()));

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
                    context.presence.sendProfileSparingly(other);
                for (const UserId other : changes->added)
                    introduce(context.presence, user, other);
                return jsonResponse(listFriends(context, user, changes->added));
            }};
}

/// After the writes asked for before, so that a duel just left is in the records.
Reply getFriendsStats(Context& context, const Call& call)
{
    return Stored{.write = [](Storage&) {},
                  .finish =
                      [&context, user = call.user] {
                          Storage& storage = context.storage;
                          FriendsStatsReply reply;
                          for (const UserId opponent :
                               storage.tallies.opponentsOf(user, FriendStore::mostFriends)) {
                              reply.data.push_back(storage.tallies.headToHead(user, opponent));
                              reply.data.back().opponent.avatar = storage.accounts.card(opponent).avatar;
                          }
                          return jsonResponse(reply);
                      }};
}

} // namespace

void addFriendRoutes(Router& router, Context& context)
{
    router.addSignedIn(endpoints::addFriend,
                       [&context, guard = std::make_shared<AddingGuard>()](const Call& call) -> Reply {
                           return addFriend(context, *guard, call);
                       });
    router.addSignedIn(endpoints::updateFriends, with(context, updateFriends));
    router.addSignedIn(endpoints::getFriendsStats, with(context, getFriendsStats));
}

} // namespace kelvaro::server
