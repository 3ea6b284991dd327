#include "server/core/storage/storage.h"

#include "server/core/storage/migrations.h"

#include <stdexcept>

namespace kelvaro::server {
namespace {

constexpr std::int64_t idsPerBlock = 1000;

Database& migrated(Database& database)
{
    migrate(database);
    return database;
}

} // namespace

Storage::Storage(const Settings& settings, const Clock& clock)
    : database(settings.databaseFile), ownStandings(std::make_unique<Standings>(migrated(database))),
      accounts(database, settings, clock, *ownStandings, ownStandings.get()), credentials(database, clock),
      friends(database), tallies(database), seen(database), social(database, settings)
{
    // Each subscription reads a session, an account and the friends' accounts, all on pages of their own:
    // some 650 bytes of pages a player. So the cache holds those of about 25,000 players, where the default
    // made four reads from the file of each subscription. SQLite empties it after each commit of the writer.
    database.cacheForReading();
    const std::int64_t last = reserveIds();
    nextId_ = last - idsPerBlock + 1;
    lastReserved_ = last;
}

Storage::Storage(const Settings& settings, const Clock& clock, Standings& standings)
    : database(settings.databaseFile), accounts(database, settings, clock, standings, nullptr),
      credentials(database, clock), friends(database), tallies(database), seen(database),
      social(database, settings)
{
}

std::int64_t Storage::nextId()
{
    if (nextId_ > lastReserved_)
        throw std::runtime_error("no id is free until the database has stored more as taken");
    if (lastReserved_ - nextId_ < idsPerBlock / 2 && wantsIds)
        wantsIds();
    return nextId_++;
}

void Storage::reservedIdsUpTo(std::int64_t last)
{
    lastReserved_ = last;
}

std::int64_t Storage::reserveIds()
{
    return database.numbers("UPDATE last_id SET value = value + ? RETURNING value", idsPerBlock).at(0);
}

} // namespace kelvaro::server
