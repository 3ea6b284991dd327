// The numbered steps that bring a database to the current schema.
#pragma once

namespace kelvaro::server {

class Database;

/// Applies the missing steps, each in a transaction. Throws when a newer server has written the database.
void migrate(Database& database);

} // namespace kelvaro::server
