/*
 * Keeps an in-memory entry per player and derives from it the state that friends see. Changes to a
 * player's sockets, activity or chosen state end in `settle`, which compares the result with the
 * state last announced, tells the friends and drops an entry no longer needed. Profiles join
 * stored data, read in one transaction, with the rank and the friends' states as the core knows
 * them. Events leave through `Sockets`, and timers send some profiles again later.
 */
#include "server/core/channels/presence.h"

namespace kelvaro::server {
namespace {

constexpr std::size_t socketsPerPlayer = 4;
/// Long enough to gather the friendships that many make with a player in a burst.
constexpr std::chrono::seconds profilePause{1};

} // namespace

std::optional<UserProfile> Presence::profileOfSession(std::string_view token)
{
    std::optional<StoredSession> stored = readSession(storage_, token);
    return stored ? std::optional(profileOf(std::move(*stored))) : std::nullopt;
}

// Uses only the `storage` it is handed and none of the object's members, so it can run off the
// core's thread. `profileOf` reads `players_` and has to stay on the thread that changes them. An
// unknown token gives nullopt.
std::optional<Presence::StoredSession> Presence::readSession(Storage& storage, std::string_view token)
{
    std::optional<StoredSession> stored;
    storage.database.reading([&] {
        if (const std::optional<Session> session = storage.credentials.session(token))
            stored = StoredSession{storage.accounts.profile(session->user),
                                   storage.accounts.friendCardsOf(session->user), session->usedAt};
    });
    return stored;
}

UserProfile Presence::profileOf(StoredSession stored) const
{
    UserProfile profile = std::move(stored.profile);
    profile.statistics.rank = storage_.ownStandings->rankOf(profile.statistics.totalScore);
    profile.friends.reserve(stored.friends.size());
    for (FriendCard& card : stored.friends)
        profile.friends.push_back(friendRecord(std::move(card)));
    return profile;
}

void Presence::attach(const UserProfile& profile, SocketId socket, GameVersion version)
{
    const UserId user = profile.id;
    Player& player = players_[user];
    // A socket attached again moves to the newest place instead of being listed twice, which would
    // send it each event double.
    std::erase(player.sockets, socket);
    player.sockets.push_back(socket);
    if (player.sockets.size() > socketsPerPlayer) {
        // A fifth socket pushes out the first in the list, the oldest, which then gets no more of
        // the player's events.
        sockets_.setAside(player.sockets.front(), Connection::Role::stranger);
        player.sockets.erase(player.sockets.begin());
    }
    player.chosen = profile.state;
    player.version = version;
    watchLock(player, profile);

    sockets_.send(socket, events::userInfo, profile);
    if (version == GameVersion::outdated)
        sockets_.send(socket, events::invalidClientVersion);
    // Those the profile shows offline have no socket to tell.
    std::vector<UserId> friends;
    friends.reserve(profile.friends.size());
    for (const FriendRecord& friendRecord : profile.friends) {
        if (friendRecord.isOnline())
            friends.push_back(friendRecord.id);
    }
    // Passing the list saves `settle` from reading the friendships. An empty list means nobody to
    // tell, while nullopt means not yet known.
    settle(user, std::move(friends));
}

void Presence::detach(UserId user, SocketId socket)
{
    if (const auto found = players_.find(user); found != players_.end()) {
        std::erase(found->second.sockets, socket);
        settle(user);
    }
}

void Presence::signOut(UserId user)
{
    // The event has to go before `setAside`, which clears the channel that the event names.
    if (!send(user, events::clientDisconnected))
        return;
    for (const SocketId socket : std::exchange(players_.at(user).sockets, {}))
        sockets_.setAside(socket, Connection::Role::stranger);
    settle(user);
}

bool Presence::isOnline(UserId user) const
{
    return online(user) != nullptr;
}

bool Presence::isOutdated(UserId user) const
{
    const Player* player = online(user);
    return player != nullptr && player->version == GameVersion::outdated;
}

PresenceState Presence::stateOf(UserId user) const
{
    const Player* player = online(user);
    return player == nullptr ? PresenceState::offline : stateOf(*player);
}

const Presence::Player* Presence::online(UserId user) const
{
    // An entry without sockets, such as that of a player who dropped out during a duel, counts as
    // offline.
    const auto found = players_.find(user);
    return found == players_.end() || found->second.sockets.empty() ? nullptr : &found->second;
}

PresenceState Presence::stateOf(const Player& player)
{
    if (player.sockets.empty())
        return PresenceState::offline;
    // A chosen `busy` wins over a search: a searching player who chose `available` shows as
    // `waiting`, but one who chose `busy` stays `busy`.
    if (player.activity == Activity::idle || player.chosen == PresenceState::busy)
        return player.chosen;
    return player.activity == Activity::searching ? PresenceState::waiting : PresenceState::busy;
}

void Presence::setActivity(UserId user, Activity activity)
{
    // Creates the entry if there is none, as `settle` needs one; `settle` removes it again when
    // the player is offline and idle.
    players_[user].activity = activity;
    settle(user);
}

void Presence::setChosenState(UserId user, PresenceState state)
{
    players_[user].chosen = state;
    settle(user);
}

void Presence::sendProfile(UserId user)
{
    if (!isOnline(user) || players_.at(user).activity == Activity::duelling)
        return;
    const UserProfile profile = wholeProfile(user);
    watchLock(players_.at(user), profile);
    send(user, events::userInfo, profile);
}

void Presence::sendProfileSparingly(UserId user)
{
    if (!isOnline(user))
        return;
    // Changes at 0, 0.3 and 0.7 seconds send the profile at 0 and once more at 1, which begins
    // another pause until 2.
    const auto [pause, isNew] = profilePauses_.try_emplace(user);
    if (!isNew) {
        pause->second.missed = true;
        return;
    }
    sendProfile(user);
    pause->second.ends = timers_.after(profilePause, [this, user] {
        // The pause is taken out before the call below, which would otherwise find it still there
        // and only mark it missed.
        const auto ended = profilePauses_.extract(user);
        if (ended.mapped().missed)
            sendProfileSparingly(user);
    });
}

UserProfile Presence::wholeProfile(UserId user)
{
    std::optional<StoredSession> stored;
    storage_.database.reading([&] {
        stored = StoredSession{storage_.accounts.profile(user), storage_.accounts.friendCardsOf(user)};
    });
    return profileOf(std::move(*stored));
}

FriendRecord Presence::friendRecord(UserId user, Friendship friendship)
{
    FriendCard card{.card = storage_.accounts.card(friendship.id), .social = friendship.social};
    const HeadToHead duels = storage_.tallies.headToHead(friendship.id, user);
    card.games = duels.nbGames;
    card.wins = duels.nbWins;
    card.draws = duels.nbDraws;
    // Storage is asked only about a locked friend, since help makes no difference to `isBlocked`
    // otherwise.
    card.helped = card.card.locked && storage_.friends.hasHelped(friendship.id, user);
    return friendRecord(std::move(card));
}

FriendRecord Presence::friendRecord(FriendCard card) const
{
    return {.id = card.card.id,
            .username = std::move(card.card.username),
            .avatar = std::move(card.card.avatar),
            .facebookId = card.social ? std::move(card.card.socialId) : std::nullopt,
            .state = stateOf(card.card.id),
            .isBlocked = card.card.locked && !card.helped,
            .statistics = {card.card.standing.division},
            .nbGames = card.games,
            .nbWins = card.wins,
            .nbDraws = card.draws};
}

bool Presence::sendQuoted(UserId user, std::string_view event, std::string_view data)
{
    const Player* player = online(user);
    if (player == nullptr)
        return false;
    for (const SocketId socket : player->sockets)
        sockets_.sendQuoted(socket, event, data);
    return true;
}

void Presence::watchLock(Player& player, const UserProfile& profile)
{
    player.unlocking.cancel();
    // The timer holds the id rather than the `Player`, whose entry may be gone by then.
    // `sendProfile` reads the profile afresh and comes back here, so a lock that still has time to
    // run gets a new timer.
    if (profile.isDivisionLocked() && profile.unblockedIn)
        player.unlocking =
            timers_.after(*profile.unblockedIn, [this, user = profile.id] { sendProfile(user); });
}

void Presence::settle(UserId user)
{
    settle(user, std::nullopt);
}

/// Announces a new state, and forgets a player of whom there is nothing left to know.
void Presence::settle(UserId user, std::optional<std::vector<UserId>> friends)
{
    Player& player = players_.at(user);
    const PresenceState state = stateOf(player);
    // Worked out before the erase below, after which `player` no longer refers to anything.
    const bool changed = std::exchange(player.announced, state) != state;
    // A player without sockets who is still searching or duelling keeps the entry, so a
    // reconnection finds the activity as it was.
    if (player.sockets.empty() && player.activity == Activity::idle)
        players_.erase(user);
    if (!changed)
        return;
    if (!friends) {
        friends.emplace();
        for (const Friendship& friendship : storage_.friends.friendsOf(user))
            friends->push_back(friendship.id);
    }
    const std::string change = encodeQuoted(FriendStateChange{user, state});
    for (const UserId friendId : *friends)
        sendQuoted(friendId, events::clientStateChanged.name, change);
}

} // namespace kelvaro::server
