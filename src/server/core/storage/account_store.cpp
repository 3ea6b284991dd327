/*
 * Turns account rows into profiles and cards, and profiles back into rows. What changes with time
 * is stored as instants, and each reading works out the remaining waits from the clock, while a
 * save turns those waits back into instants. Premium rights from the settings and full picture
 * addresses are likewise added on reading and taken off again on saving. The two directions must
 * therefore stay exact inverses, or each read and save would shift the data a little. Changes to
 * the shared standings are put off until the commit.
 */
#include "server/core/storage/account_store.h"

#include "rules/json.h"
#include "rules/text.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kelvaro::server {
namespace {

// Also steps onto the row, so the columns can be read only after this call.
void requireRow(Rows& rows, UserId id)
{
    if (!rows.next())
        throw std::runtime_error("there is no account " + std::to_string(id));
}

template <class Record>
Record decodeColumn(const Rows& rows, int column)
{
    // Carrying on with defaults would write them over the player's history at the next save.
    std::optional<Record> record = decode<Record>(rows.view(column));
    if (!record)
        throw std::runtime_error("an account holds JSON that cannot be read");
    return std::move(*record);
}

// Adds one life for each whole interval that has passed, up to the maximum. With 2 lives and 70
// minutes gone, two are added to make 4, and if the maximum is higher the next is due in 30 - 10 =
// 20 minutes.
void refillLives(UserProfile& profile, Duration sinceLastLife)
{
    profile.nextLifeRate = lifeInterval;
    if (profile.nbLives == unlimitedLives)
        return;
    // If the clock was set back, the stored instant may lie ahead, and a negative time would take
    // lives away.
    sinceLastLife = std::max(sinceLastLife, Duration::zero());
    profile.nbLives = static_cast<int>(
        std::min<std::int64_t>(profile.nbLives + sinceLastLife / lifeInterval, profile.maxLives()));
    // At the maximum no life is on its way, so the wait is left as it was.
    if (profile.nbLives < profile.maxLives())
        profile.nextLifeIn = lifeInterval - sinceLastLife % lifeInterval;
}

// The inverse of the wait that `refillLives` works out: with 20 minutes to go, 10 have passed.
// Saving that instant keeps the part of an interval already waited. With full lives the result is
// zero, so the count starts at the save.
Duration sinceLastLife(const UserProfile& profile)
{
    const bool counting = profile.nbLives < profile.maxLives() && profile.nextLifeIn > Duration::zero();
    return counting ? lifeInterval - profile.nextLifeIn : Duration::zero();
}

// A lock needs both helps outstanding and time left, so it ends by itself when either runs out.
// Premium players are never locked.
bool isLocked(bool premium, int helpsNeeded, Duration wait)
{
    return !premium && helpsNeeded > 0 && wait > Duration::zero();
}

// Clears both fields together when the lock no longer holds, so a profile never shows helps needed
// without a wait.
void applyLock(UserProfile& profile, int helpsNeeded, Duration wait)
{
    const bool locked = isLocked(profile.premium, helpsNeeded, wait);
    profile.nbHelpNeeded = locked ? helpsNeeded : 0;
    profile.unblockedIn = locked ? wait : Duration::zero();
}

} // namespace

AccountStore::AccountStore(Database& database, const Settings& settings, const Clock& clock,
                           Standings& standings, const Standings* ranks)
    : database_(database), settings_(settings), clock_(clock), standings_(standings), ranks_(ranks)
{
}

bool AccountStore::exists(UserId id)
{
    return database_.number("SELECT id FROM accounts WHERE id = ?", id).has_value();
}

std::optional<UserId> AccountStore::idOfName(std::string_view username)
{
    return database_.number("SELECT id FROM accounts WHERE username = ?", username);
}

std::optional<UserId> AccountStore::idOfEmail(std::string_view email)
{
    // Of addresses stored apart by earlier servers, the one written alike comes first, then the oldest.
    return database_.number(
        "SELECT id FROM accounts WHERE email_key = folded(?1) ORDER BY email = ?1 DESC, id LIMIT 1", email);
}

std::optional<UserId> AccountStore::idOfSocial(std::string_view socialId)
{
    return database_.number("SELECT id FROM accounts WHERE social_id = ?", socialId);
}

UserProfile AccountStore::profile(UserId id)
{
    // The columns are read by position below, so a change to this list must be carried through to
    // every index.
    Rows row = database_.query(
        "SELECT username, email, password_hash IS NOT NULL, avatar, country, city, gender, birth_date,"
        " social_id, appears_busy, premium, lives, lives_at, helps_needed, locked_until, games, statistics"
        " FROM accounts WHERE id = ?",
        id);
    requireRow(row, id);
    UserProfile profile{
        .id = id,
        .username = row.text(0),
        .email = row.optionalText(1),
        .hasPassword = row.number(2) != 0,
        .avatar = avatarFromStored(row.text(3)),
        .country = row.text(4),
        .city = row.text(5),
        .gender = static_cast<Gender>(row.number(6)),
        .birthDate = row.optionalNumber(7) ? std::optional(row.instant(7)) : std::nullopt,
        .facebookId = row.optionalText(8),
        .state = row.number(9) != 0 ? PresenceState::busy : PresenceState::available,
        .premium = row.number(10) != 0 || isGrantedPremium(row.view(0)),
        .nbLives = row.smallNumber(11),
    };
    // One reading of the clock serves lives and lock alike, so both describe the same moment.
    const Instant now = clock_.now();
    refillLives(profile, now - row.instant(12));
    applyLock(profile, row.smallNumber(13), row.instant(14) - now);
    profile.games = decodeColumn<std::vector<SeasonGameEntry>>(row, 15);
    // Only the second player's picture is converted, just as in `save`.
    for (SeasonGameEntry& game : profile.games)
        game.player2.avatar = avatarFromStored(std::move(game.player2.avatar));
    profile.statistics = decodeColumn<UserStatistics>(row, 16);
    if (ranks_ != nullptr)
        profile.statistics.rank = ranks_->rankOf(profile.statistics.totalScore);
    return profile;
}

PlayerCard AccountStore::card(UserId id)
{
    // These eight columns must keep the order in which `cardFrom` reads them; `friendCardsOf`
    // repeats them after six of its own.
    Rows row = database_.query("SELECT username, avatar, social_id, total_score, division, premium,"
                               " helps_needed, locked_until FROM accounts WHERE id = ?",
                               id);
    requireRow(row, id);
    return cardFrom(row, id, 0);
}

std::vector<FriendCard> AccountStore::friendCardsOf(UserId user)
{
    std::vector<FriendCard> friends;
    // The head-to-head row is looked up from the friend's side, so wins are the friend's wins.
    // Friends without such a row still appear, with zeros.
    Rows rows = database_.query(
        "SELECT f.friend, f.social, coalesce(h.games, 0), coalesce(h.wins, 0), coalesce(h.draws, 0),"
        // Whether the player helped matters only while the friend is locked.
        " CASE WHEN a.helps_needed > 0 AND a.locked_until > ?2"
        " THEN EXISTS (SELECT 1 FROM helps WHERE account = f.friend AND helper = f.account) ELSE 0 END,"
        " a.username, a.avatar, a.social_id, a.total_score, a.division, a.premium, a.helps_needed,"
        " a.locked_until FROM friendships AS f JOIN accounts AS a ON a.id = f.friend"
        " LEFT JOIN head_to_head AS h ON h.account = f.friend AND h.opponent = f.account"
        " WHERE f.account = ?1 ORDER BY f.friend",
        user, clock_.now());
    while (rows.next())
        friends.push_back({.card = cardFrom(rows, rows.number(0), 6),
                           .social = rows.number(1) != 0,
                           .games = rows.smallNumber(2),
                           .wins = rows.smallNumber(3),
                           .draws = rows.smallNumber(4),
                           .helped = rows.number(5) != 0});
    return friends;
}

PlayerCard AccountStore::cardFrom(const Rows& row, UserId id, int first) const
{
    const auto column = [first](int offset) { return first + offset; };
    // The stored right and the one from the settings count alike, as in `profile`, and the result
    // also decides whether the lock applies.
    const bool premium = row.number(column(5)) != 0 || isGrantedPremium(row.view(column(0)));
    return {.id = id,
            .username = row.text(column(0)),
            .avatar = avatarFromStored(row.text(column(1))),
            .socialId = row.optionalText(column(2)),
            .standing = {row.smallNumber(column(3)), row.smallNumber(column(4))},
            .locked = isLocked(premium, row.smallNumber(column(6)), row.instant(column(7)) - clock_.now()),
            .premium = premium};
}

// Inserts a row with little more than the name and lets `save` fill in the rest, since `save`
// updates an existing row and reads it first.
UserId AccountStore::create(UserProfile profile)
{
    database_.execute("INSERT INTO accounts (username) VALUES (?)", profile.username);
    // Registered ahead of the change that `save` registers, because the account has to be counted
    // before it can move to another standing.
    database_.afterCommit([this] { standings_.add({}); });
    profile.id = database_.lastInsertedId();
    profile.premium = isGrantedPremium(profile.username);
    profile.nbLives = profile.maxLives();
    save(profile);
    return profile.id;
}

// Writes every column that a profile carries. The password hash is not among them, so a save
// leaves it alone.
void AccountStore::save(const UserProfile& profile)
{
    // Read before the update: this gives the standing to move away from and the name under which a
    // right was granted. It throws if there is no such account.
    const PlayerCard before = card(profile.id);
    const Standing standing{profile.statistics.totalScore, profile.statistics.division};
    const Instant now = clock_.now();
    // A right that comes from the settings is not stored, or it would outlast them.
    const bool granted = isGrantedPremium(before.username);
    std::vector<SeasonGameEntry> games = profile.games;
    for (SeasonGameEntry& game : games)
        game.player2.avatar = storedAvatar(game.player2.avatar);
    // When the right is granted, `iif` keeps the stored premium value: a player with 0 stored who
    // is named in the settings reads as premium, yet 0 stays. Total score and division are also
    // written to columns of their own, because cards and `leaders` read them there without
    // decoding the statistics. Plain question marks after `?2` count on from 3, so the arguments
    // must keep this order.
    database_.execute(
        "UPDATE accounts SET username = ?, email = ?2, email_key = folded(?2), social_id = ?, avatar = ?, "
        "country = ?, city = ?,"
        " gender = ?, birth_date = ?, appears_busy = ?, premium = iif(?, premium, ?), lives = ?,"
        " lives_at = ?, helps_needed = ?, locked_until = ?, statistics = ?, games = ?, total_score = ?,"
        " division = ? WHERE id = ?",
        profile.username, profile.email, profile.facebookId, storedAvatar(profile.avatar), profile.country,
        profile.city, static_cast<int>(profile.gender), profile.birthDate,
        profile.state == PresenceState::busy, granted, profile.premium, profile.nbLives,
        now - sinceLastLife(profile), profile.nbHelpNeeded.value_or(0),
        now + profile.unblockedIn.value_or(Duration::zero()), encode(profile.statistics), encode(games),
        standing.totalScore, standing.division, profile.id);
    // Captures both standings by value, since the locals are gone when a later commit runs this.
    database_.afterCommit([this, was = before.standing, standing] { standings_.change(was, standing); });
}

// Ignores case for ASCII letters only; other letters must match exactly.
bool AccountStore::isGrantedPremium(std::string_view username) const
{
    const auto isNamed = [username](const std::string& name) {
        return lowerAscii(name) == lowerAscii(username);
    };
    return settings_.premium.everyone || std::ranges::any_of(settings_.premium.usernames, isNamed);
}

std::vector<UserId> AccountStore::leaders(int count)
{
    return database_.numbers("SELECT id FROM accounts ORDER BY total_score DESC, id LIMIT ?", count);
}

// A picture on this server is stored by its path, so that it survives a change of the server's address.
std::string AccountStore::avatarFromStored(std::string stored) const
{
    // The leading slash is what marks a picture of this server. Other addresses pass through
    // unchanged.
    return stored.starts_with('/') ? settings_.publicUrl + stored : std::move(stored);
}

std::string AccountStore::storedAvatar(const std::string& avatar) const
{
    // The slash is part of the test, so that a server on port 80 does not take an address on port
    // 8080 for its own. It stays in the stored path, where `avatarFromStored` looks for it.
    return avatar.starts_with(settings_.publicUrl + "/") ? avatar.substr(settings_.publicUrl.size()) : avatar;
}

} // namespace kelvaro::server
