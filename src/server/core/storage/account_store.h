// The accounts, read and written as the profiles that they are at this moment.
#pragma once

#include "rules/profile.h"
#include "server/core/settings.h"
#include "server/core/storage/database.h"
#include "server/core/storage/standings.h"

namespace kelvaro::server {

inline constexpr std::chrono::minutes lifeInterval{30};

/// What lists show of a player; much cheaper to read than a profile.
struct PlayerCard {
    UserId id = 0;
    std::string username;
    std::string avatar;
    std::optional<SocialId> socialId;
    Standing standing;
    bool locked = false;
    bool premium = false;
};

/// A friend as a player's profile shows them.
struct FriendCard {
    PlayerCard card;
    bool social = false; ///< Friends on the social network.
    int games = 0;       ///< These three are the friend's, in duels with the player.
    int wins = 0;
    int draws = 0;
    bool helped = false; ///< The player has helped the friend out of a lock; known only while it holds.
};

/// Lives, the division lock, the rank and a premium right granted by the settings are worked out at each
/// reading, so no timer has to keep them up. Names and e-mail addresses are compared without regard to case.
class AccountStore {
public:
    /// `standings` changes only once a save is committed. Without `ranks`, profiles carry no rank: the
    /// writer's store reads none, since the standings belong to the core's thread.
    AccountStore(Database& database, const Settings& settings, const Clock& clock, Standings& standings,
                 const Standings* ranks);

    bool exists(UserId id);
    std::optional<UserId> idOfName(std::string_view username);
    std::optional<UserId> idOfEmail(std::string_view email);
    std::optional<UserId> idOfSocial(std::string_view socialId);

    /// These two throw when there is no such account. The profile lacks its friends.
    UserProfile profile(UserId id);
    PlayerCard card(UserId id);

    /// In the order of their ids, read at once.
    std::vector<FriendCard> friendCardsOf(UserId user);

    /// Opens an account with full lives.
    UserId create(UserProfile profile);

    /// Writes what `profile` gave, with its changes. It must have been read in the same turn of the core.
    void save(const UserProfile& profile);

    bool isGrantedPremium(std::string_view username) const;

    /// The best total scores first, and the older account first among equals.
    std::vector<UserId> leaders(int count);
    const Standings& standings() const { return standings_; }

private:
    /// From the eight columns that `card` reads, the first of them at `first`.
    PlayerCard cardFrom(const Rows& row, UserId id, int first) const;
    std::string avatarFromStored(std::string stored) const;
    std::string storedAvatar(const std::string& avatar) const;

    Database& database_;
    const Settings& settings_;
    const Clock& clock_;
    Standings& standings_;
    const Standings* ranks_;
};

} // namespace kelvaro::server
