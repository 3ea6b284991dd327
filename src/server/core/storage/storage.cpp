#include "server/core/storage/storage.h"

#include "server/core/storage/migrations.h"

namespace kelvaro::server {
namespace {

Database& migrated(Database& database)
{
    migrate(database);
    return database;
}

} // namespace

Storage::Storage(const Settings& settings, Host& host)
    : database(settings.databaseFile), checkpointer(database, settings.databaseFile, host),
      accounts(migrated(database), settings, host), credentials(database, host), friends(database),
      tallies(database), social(database, settings, host)
{
}

std::int64_t Storage::nextId()
{
    return database.numbers("UPDATE last_id SET value = value + 1 RETURNING value").at(0);
}

} // namespace kelvaro::server
