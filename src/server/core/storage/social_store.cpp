/*
 * Keeps a small social network of named people, whom games find by token or by id. Logging in
 * creates the person if need be and stores a fingerprint of the token, which `ownerOf` computes
 * again to search by. Both single look-ups end in `personIn`, which finds nobody unless
 * `socialStandIn` is set.
 */
#include "server/core/storage/social_store.h"

#include "server/core/support/secrets.h"

namespace kelvaro::server {
namespace {

/// Far from any user id, so that a mix-up of the two kinds shows.
constexpr std::int64_t firstPersonId = 100'000'001;

/// Games log in at every start, so older tokens have to go some time.
constexpr int tokensPerPerson = 20;

} // namespace

void SocialStore::logIn(std::string_view name, std::string_view token)
{
    database_.transaction([&] {
        // `max` gives a row even for an empty table, so the first person gets 100000001 and the
        // next, after rowid 1, 100000002. A known name is ignored.
        database_.execute("INSERT OR IGNORE INTO social_people"
                          " SELECT CAST(? + coalesce(max(rowid), 0) AS TEXT), ? FROM social_people",
                          firstPersonId, name);
        database_.execute("INSERT INTO social_tokens SELECT ?, id FROM social_people WHERE name = ?",
                          fingerprint(token), name);
        // This follows the insert, so the new token counts among the 20 kept: the 21st login drops
        // the first. SQLite takes OFFSET only after a LIMIT, and -1 means none.
        database_.execute("DELETE FROM social_tokens WHERE rowid IN (SELECT rowid FROM social_tokens"
                          " WHERE person = (SELECT id FROM social_people WHERE name = ?)"
                          " ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
                          name, tokensPerPerson);
    });
}

std::optional<SocialPerson> SocialStore::ownerOf(std::string_view token)
{
    return personIn(database_.query(
        "SELECT id, name FROM social_tokens JOIN social_people ON id = person WHERE token_hash = ?",
        fingerprint(token)));
}

std::optional<SocialPerson> SocialStore::find(std::string_view id)
{
    return personIn(database_.query("SELECT id, name FROM social_people WHERE id = ?", id));
}

std::vector<SocialPerson> SocialStore::othersThan(std::string_view id, int most)
{
    std::vector<SocialPerson> people;
    Rows rows =
        database_.query("SELECT id, name FROM social_people WHERE id <> ? ORDER BY rowid LIMIT ?", id, most);
    while (rows.next())
        people.push_back({rows.text(0), rows.text(1)});
    return people;
}

std::string SocialStore::pictureAddress(const SocialId& id) const
{
    return settings_.publicUrl + "/social/graph/" + id + "/picture";
}

// `Rows` cannot be copied or moved, so callers pass the query call itself.
std::optional<SocialPerson> SocialStore::personIn(Rows row) const
{
    if (!settings_.socialStandIn || !row.next())
        return std::nullopt;
    return SocialPerson{row.text(0), row.text(1)};
}

} // namespace kelvaro::server
