/*
 * Brings a database to the schema that the stores query, by running the scripts it has not had
 * yet. A script's place in `steps` is the version it starts from: the first leads from 0 to 1, the
 * fourth from 3 to 4. Each ends by writing its new number to `user_version`, which `migrate` reads
 * back as the index of the next one to run. A new script therefore goes at the end and sets a
 * number one higher than the last; a wrong place or number would make existing databases skip or
 * repeat a step.
 */
#include "server/core/storage/migrations.h"

#include "server/core/storage/database.h"

#include <array>
#include <stdexcept>

namespace kelvaro::server {
namespace {

// Times are milliseconds since the epoch. A step that has been released is never edited: add another.
constexpr std::array steps{
    Sql{R"(
        CREATE TABLE accounts (
            id            INTEGER PRIMARY KEY AUTOINCREMENT,
            username      TEXT NOT NULL UNIQUE COLLATE NOCASE,
            email         TEXT UNIQUE COLLATE NOCASE,
            password_hash TEXT,
            social_id     TEXT UNIQUE,
            avatar        TEXT NOT NULL DEFAULT '',
            country       TEXT NOT NULL DEFAULT '',
            city          TEXT NOT NULL DEFAULT '',
            gender        INTEGER NOT NULL DEFAULT 0,
            birth_date    INTEGER,
            appears_busy  INTEGER NOT NULL DEFAULT 0,
            premium       INTEGER NOT NULL DEFAULT 0,
            lives         INTEGER NOT NULL DEFAULT 0,
            lives_at      INTEGER NOT NULL DEFAULT 0, -- when the next life began to grow
            helps_needed  INTEGER NOT NULL DEFAULT 0,
            locked_until  INTEGER NOT NULL DEFAULT 0,
            total_score   INTEGER NOT NULL DEFAULT 0, -- copies of two statistics, for the ladder
            division      INTEGER NOT NULL DEFAULT 10,
            statistics    TEXT NOT NULL DEFAULT '{}', -- JSON, as games receive it
            games         TEXT NOT NULL DEFAULT '[]'  -- likewise
        ) STRICT;
        CREATE INDEX accounts_by_score ON accounts (total_score DESC, id, division);

        CREATE TABLE sessions (
            account    INTEGER PRIMARY KEY REFERENCES accounts,
            token_hash TEXT NOT NULL UNIQUE
        ) STRICT;

        CREATE TABLE one_time_passwords (
            account    INTEGER PRIMARY KEY REFERENCES accounts,
            hash       TEXT NOT NULL,
            expires_at INTEGER NOT NULL
        ) STRICT;

        -- Each friendship and each head-to-head record has two rows, one from either side.
        CREATE TABLE friendships (
            account INTEGER NOT NULL REFERENCES accounts,
            friend  INTEGER NOT NULL REFERENCES accounts,
            by_name INTEGER NOT NULL,
            social  INTEGER NOT NULL,
            PRIMARY KEY (account, friend)
        ) STRICT, WITHOUT ROWID;

        CREATE TABLE head_to_head (
            account  INTEGER NOT NULL REFERENCES accounts,
            opponent INTEGER NOT NULL REFERENCES accounts,
            games    INTEGER NOT NULL,
            wins     INTEGER NOT NULL,
            draws    INTEGER NOT NULL,
            PRIMARY KEY (account, opponent)
        ) STRICT, WITHOUT ROWID;

        CREATE TABLE life_gifts (
            id        INTEGER PRIMARY KEY AUTOINCREMENT,
            recipient INTEGER NOT NULL REFERENCES accounts,
            sender    INTEGER NOT NULL REFERENCES accounts,
            sent_at   INTEGER NOT NULL,
            accepted  INTEGER NOT NULL DEFAULT 0
        ) STRICT;
        CREATE INDEX life_gifts_by_recipient ON life_gifts (recipient, sender);

        CREATE TABLE helps (
            account INTEGER NOT NULL REFERENCES accounts,
            helper  INTEGER NOT NULL REFERENCES accounts,
            PRIMARY KEY (account, helper)
        ) STRICT, WITHOUT ROWID;

        CREATE TABLE category_counts (
            account  INTEGER NOT NULL REFERENCES accounts,
            category TEXT NOT NULL,
            answers  INTEGER NOT NULL,
            correct  INTEGER NOT NULL,
            PRIMARY KEY (account, category)
        ) STRICT, WITHOUT ROWID;

        CREATE TABLE question_counts (
            question INTEGER PRIMARY KEY,
            answers  INTEGER NOT NULL,
            correct  INTEGER NOT NULL
        ) STRICT;

        CREATE TABLE question_reports (
            question INTEGER NOT NULL,
            account  INTEGER NOT NULL REFERENCES accounts,
            PRIMARY KEY (question, account)
        ) STRICT, WITHOUT ROWID;

        CREATE TABLE last_id (value INTEGER NOT NULL) STRICT;
        INSERT INTO last_id VALUES (0);

        CREATE TABLE social_people (
            id   TEXT PRIMARY KEY,
            name TEXT NOT NULL UNIQUE COLLATE NOCASE
        ) STRICT;

        CREATE TABLE social_tokens (
            token_hash TEXT NOT NULL UNIQUE,
            person     TEXT NOT NULL REFERENCES social_people
        ) STRICT;
        CREATE INDEX social_tokens_by_person ON social_tokens (person);

        PRAGMA user_version = 1;
    )"},
    Sql{R"(
        -- The address with the case of every letter folded, by which addresses are told apart: the column's own
        -- collation knows only ASCII. Addresses stored before may share one, and keep it.
        ALTER TABLE accounts ADD COLUMN email_key TEXT;
        UPDATE accounts SET email_key = folded(email);
        CREATE INDEX accounts_by_email_key ON accounts (email_key);

        PRAGMA user_version = 2;
    )"},
    Sql{R"(
        -- When the token was last seen, to within a day; sessions opened before count from their next use.
        ALTER TABLE sessions ADD COLUMN used_at INTEGER;

        PRAGMA user_version = 3;
    )"},
    Sql{R"(
        -- The questions that each player has met lately. `seen` orders them: the higher, the later.
        CREATE TABLE seen_questions (
            account  INTEGER NOT NULL REFERENCES accounts,
            question INTEGER NOT NULL,
            seen     INTEGER NOT NULL,
            PRIMARY KEY (account, question)
        ) STRICT, WITHOUT ROWID;

        PRAGMA user_version = 4;
    )"},
};

} // namespace

// Has to run before the stores do, since a statement cannot be prepared on a table that does not
// exist yet. On a current database it changes nothing, so it can run at every start. A step that
// adds a column must keep the stores in mind: some, such as those for friendships, helps and seen
// questions, insert without naming columns, and SQLite refuses such an insert once the number of
// values no longer matches.
void migrate(Database& database)
{
    // SQLite reports 0 for a new file, so every step runs on it. A negative number would become a
    // huge one in the cast and be refused below.
    const auto version = static_cast<std::size_t>(database.number("PRAGMA user_version").value_or(0));
    // With four steps, version 4 passes and leaves the loop nothing to do, while 5 throws before
    // anything is written.
    if (version > steps.size())
        throw std::runtime_error("the database was written by a newer server");
    for (std::size_t step = version; step < steps.size(); ++step)
        database.transaction([&] { database.executeScript(steps[step]); });
}

} // namespace kelvaro::server
