// Who is online and doing what, and the events that go to their presence channels.
#pragma once

#include "rules/events.h"
#include "server/core/channels/sockets.h"
#include "server/core/storage/storage.h"

namespace kelvaro::server {

enum class Activity { idle, searching, duelling };
enum class GameVersion { current, outdated };

/// A player may hold a few presence sockets, since after a reconnection the server cannot tell at once that
/// the old one is dead. Each of them gets every event, and the player is online until the last has closed.
class Presence {
public:
    Presence(Storage& storage, Sockets& sockets, Timers& timers)
        : storage_(storage), sockets_(sockets), timers_(timers)
    {
    }

    /// The profile of the player whose session `token` opens, read together with the session.
    std::optional<UserProfile> profileOfSession(std::string_view token);

    /// What `profileOfSession` reads from storage, without what only the core knows.
    struct StoredSession {
        UserProfile profile; ///< Without friends or rank.
        std::vector<FriendCard> friends;
        Instant sessionUsedAt; ///< Of the session read, as `Session` has it.
    };

    /// Reads it in one transaction on `storage`, which may be a connection of another thread.
    static std::optional<StoredSession> readSession(Storage& storage, std::string_view token);

    /// The whole profile of a session so read, with the friends' states and the rank as they are now.
    UserProfile profileOf(StoredSession stored) const;

    /// Sends that socket the profile, as just read.
    void attach(const UserProfile& profile, SocketId socket, GameVersion version);
    void detach(UserId user, SocketId socket);

    /// Tells every socket of the player that its session is over, and detaches them.
    void signOut(UserId user);

    bool isOnline(UserId user) const;
    bool isOutdated(UserId user) const;
    PresenceState stateOf(UserId user) const;

    /// These two tell the player's friends when their state changes by it.
    void setActivity(UserId user, Activity activity);
    void setChosenState(UserId user, PresenceState state);

    /// Whether the player was online to get it.
    template <class Data>
    bool send(UserId user, ChannelEvent<Data> event, const Data& data = {})
    {
        return isOnline(user) && sendQuoted(user, event.name, encodeQuoted(data));
    }

    /// Does nothing during a duel, whose screen would write over it; every duel ends with a profile.
    void sendProfile(UserId user);
    /// For changes that others make to it: sends it at once, unless it went less than a second ago; then
    /// once when that second is over, for all that came meanwhile.
    void sendProfileSparingly(UserId user);

    /// The stored profile with its friends.
    UserProfile wholeProfile(UserId user);

    /// Its wins are the friend's.
    FriendRecord friendRecord(UserId user, Friendship friendship);
    FriendRecord friendRecord(FriendCard card) const;

private:
    struct Player {
        std::vector<SocketId> sockets; ///< Oldest first.
        Activity activity = Activity::idle;
        PresenceState chosen = PresenceState::available;
        PresenceState announced = PresenceState::offline;
        GameVersion version = GameVersion::current;
        Timer unlocking;
    };

    /// Null when the player is offline.
    const Player* online(UserId user) const;
    static PresenceState stateOf(const Player& player);
    bool sendQuoted(UserId user, std::string_view event, std::string_view data);
    void watchLock(Player& player, const UserProfile& profile);
    void settle(UserId user);
    /// Tells `friends`, when they are known already.
    void settle(UserId user, std::optional<std::vector<UserId>> friends);

    Storage& storage_;
    Sockets& sockets_;
    Timers& timers_;
    std::unordered_map<UserId, Player> players_; ///< Those online, or still in a duel.
    struct Pause {
        Timer ends;
        bool missed = false; ///< A change came during it.
    };
    std::unordered_map<UserId, Pause> profilePauses_;
};

} // namespace kelvaro::server
