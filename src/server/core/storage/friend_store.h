// Who is whose friend, and what friends have given each other. A friendship is always mutual.
#pragma once

#include "rules/requests.h"
#include "server/core/storage/database.h"

namespace kelvaro::server {

struct Friendship {
    UserId id = 0;       ///< The friend.
    bool social = false; ///< They are friends on the social network, whether or not also by name.
};

struct LifeGift {
    std::int64_t id = 0;
    UserId sender = 0;
};

/// Callers wrap their changes in a transaction.
class FriendStore {
public:
    static constexpr int mostFriends = 500;

    explicit FriendStore(Database& database) : database_(database) {}

    std::vector<Friendship> friendsOf(UserId user);
    std::optional<Friendship> between(UserId user, UserId other);

    /// Whether anything changed. Nothing does when one of two strangers has no room for another friend.
    bool befriend(UserId user, UserId other, FriendSource source);

    /// Whether they were friends.
    bool part(UserId user, UserId other);

    /// Leaves a friendship that was also made by name.
    void partSocially(UserId user, UserId other);

    /// Does nothing within a day of the sender's last gift to that recipient.
    void giveLife(UserId sender, UserId recipient, Instant now);
    std::vector<LifeGift> waitingLives(UserId recipient);

    /// Takes one waiting gift, or all of them, and tells how many that was.
    int acceptLives(UserId recipient, std::optional<std::int64_t> gift);

    /// These concern the player's latest division lock.
    bool hasHelped(UserId user, UserId helper);
    void addHelp(UserId user, UserId helper);
    void forgetHelps(UserId user);

private:
    bool isFull(UserId user);

    Database& database_;
};

} // namespace kelvaro::server
