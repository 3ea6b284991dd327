/*
 * Stores each friendship as two mirrored rows, so that one account's friends are found by its own
 * key, and changes both rows in one statement. A gift of a life waits until `acceptLives` marks
 * it; the marked row then stays as the record that holds back the sender's next gift, until
 * `giveLife` clears it.
 */
#include "server/core/storage/friend_store.h"

namespace kelvaro::server {
namespace {

constexpr std::chrono::hours giftInterval{24};

} // namespace

std::vector<Friendship> FriendStore::friendsOf(UserId user)
{
    std::vector<Friendship> friends;
    Rows rows =
        database_.query("SELECT friend, social FROM friendships WHERE account = ? ORDER BY friend", user);
    while (rows.next())
        friends.push_back({rows.number(0), rows.number(1) != 0});
    return friends;
}

std::optional<Friendship> FriendStore::between(UserId user, UserId other)
{
    const auto social =
        database_.number("SELECT social FROM friendships WHERE account = ? AND friend = ?", user, other);
    return social ? std::optional(Friendship{other, *social != 0}) : std::nullopt;
}

bool FriendStore::befriend(UserId user, UserId other, FriendSource source)
{
    // Room is only asked of strangers: two who are friends already gain no row, so a full list
    // does not stop a new source from being added.
    if (user == other || (!between(user, other) && (isFull(user) || isFull(other))))
        return false;
    // Flags are only ever raised, and the WHERE skips rows that would stay the same. Friends by
    // name who then meet socially change two rows, giving true; repeating it changes none, giving
    // false.
    return database_.execute("INSERT INTO friendships VALUES (?1, ?2, ?3, ?4), (?2, ?1, ?3, ?4)"
                             " ON CONFLICT DO UPDATE SET by_name = by_name OR ?3, social = social OR ?4"
                             " WHERE ?3 > by_name OR ?4 > social",
                             user, other, source == FriendSource::regular,
                             source == FriendSource::facebook) > 0;
}

bool FriendStore::part(UserId user, UserId other)
{
    return database_.execute("DELETE FROM friendships WHERE account IN (?1, ?2) AND friend IN (?1, ?2)", user,
                             other) > 0;
}

void FriendStore::partSocially(UserId user, UserId other)
{
    // SQLite counts matched rows, even where `social` was 0 already, so zero means that no
    // friendship by name exists and the rows can go.
    const int kept = database_.execute(
        "UPDATE friendships SET social = 0 WHERE account IN (?1, ?2) AND friend IN (?1, ?2) AND by_name",
        user, other);
    if (kept == 0)
        part(user, other);
}

void FriendStore::giveLife(UserId sender, UserId recipient, Instant now)
{
    // A gift sent exactly 24 hours ago no longer blocks: `<=` deletes it if accepted, and `>` does
    // not find it. An old gift still waiting is kept, and the new one joins it.
    const Instant dayAgo = now - giftInterval;
    database_.execute(
        "DELETE FROM life_gifts WHERE recipient = ? AND sender = ? AND accepted AND sent_at <= ?", recipient,
        sender, dayAgo);
    database_.execute("INSERT INTO life_gifts (recipient, sender, sent_at) SELECT ?1, ?2, ?3 WHERE NOT EXISTS"
                      " (SELECT 1 FROM life_gifts WHERE recipient = ?1 AND sender = ?2 AND sent_at > ?4)",
                      recipient, sender, now, dayAgo);
}

std::vector<LifeGift> FriendStore::waitingLives(UserId recipient)
{
    std::vector<LifeGift> gifts;
    Rows rows = database_.query(
        "SELECT id, sender FROM life_gifts WHERE recipient = ? AND NOT accepted ORDER BY id LIMIT ?",
        recipient, mostFriends);
    while (rows.next())
        gifts.push_back({rows.number(0), rows.number(1)});
    return gifts;
}

int FriendStore::acceptLives(UserId recipient, std::optional<std::int64_t> gift)
{
    // With no `gift` the condition becomes `id = id` and takes all that wait. The id of a gift to
    // someone else matches nothing.
    return database_.execute(
        "UPDATE life_gifts SET accepted = 1 WHERE recipient = ? AND NOT accepted AND id = coalesce(?, id)",
        recipient, gift);
}

bool FriendStore::hasHelped(UserId user, UserId helper)
{
    return database_.number("SELECT 1 FROM helps WHERE account = ? AND helper = ?", user, helper).has_value();
}

void FriendStore::addHelp(UserId user, UserId helper)
{
    // The pair is the primary key, so adding the same helper twice throws.
    database_.execute("INSERT INTO helps VALUES (?, ?)", user, helper);
}

void FriendStore::forgetHelps(UserId user)
{
    database_.execute("DELETE FROM helps WHERE account = ?", user);
}

bool FriendStore::isFull(UserId user)
{
    return database_.number("SELECT count(*) FROM friendships WHERE account = ?", user) >= mostFriends;
}

} // namespace kelvaro::server
