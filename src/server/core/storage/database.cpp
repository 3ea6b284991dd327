/*
 * Runs SQL on one SQLite connection and keeps its compiled statements for reuse. A query takes the
 * cached statement for its text and hands it to a `Rows`, which binds the values, steps through
 * the result and resets the statement when destroyed. Writes are grouped by `transaction` or
 * `commit`; actions queued meanwhile through `afterCommit` come out only once COMMIT has
 * succeeded, and are dropped when it has not. The constructor also registers `folded`, so a script
 * that calls it needs a connection opened here.
 */
#include "server/core/storage/database.h"

#include <locale.h>
#include <sqlite3.h>
#include <wctype.h>

#include <array>
#include <stdexcept>
#include <utility>

namespace kelvaro::server {
namespace {

// SQLite keeps only the message of the connection's latest call, so this has to come right after
// the call that failed.
[[noreturn]] void fail(sqlite3* connection)
{
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
}

/// The code point that starts at `at`, and its length; a byte that starts none is taken for itself, with
/// length 0.
std::pair<char32_t, std::size_t> decodeAt(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    // Bytes 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong ones,
    // and from 0xF5 on the point would pass U+10FFFF.
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length == 0 || at + length > text.size())
        return {lead, 0};
    // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for two, three or four
    // bytes. For C3 89, 0xC3 gives 3, and (3 << 6) | 9 is U+00C9.
    char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t next = 1; next < length; ++next) {
        const auto byte = static_cast<unsigned char>(text[at + next]);
        if ((byte & 0xC0) != 0x80)
            return {lead, 0};
        point = (point << 6) | (byte & 0x3F);
    }
    return {point, length};
}

void encode(char32_t point, std::string& text)
{
    if (point < 0x80) {
        text += static_cast<char>(point);
        return;
    }
    constexpr std::array<unsigned char, 3> leads{0xC0, 0xE0, 0xF0};
    // The number of continuation bytes, which also picks the lead. U+00E9 has one: 0xC0 | 3 gives
    // C3, then 0x80 | 0x29 gives A9.
    const int tail = point < 0x800 ? 1 : point < 0x10000 ? 2 : 3;
    text += static_cast<char>(leads[tail - 1] | (point >> (6 * tail)));
    for (int at = tail - 1; at >= 0; --at)
        text += static_cast<char>(0x80 | ((point >> (6 * at)) & 0x3F));
}

// Going to upper case first joins letters with two lower forms: both Greek small sigmas become the
// capital, then the same small one. If `newlocale` fails, the current locale of the process
// decides instead. The result can differ in length from the input.
std::string folded(std::string_view text)
{
    // The C locale of UTF-8 knows the case of every letter, and no setting of the machine changes it.
    static const locale_t letters = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    std::string result;
    result.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const auto [point, length] = decodeAt(text, at);
        if (length == 0) {
            // A byte that cannot be decoded is kept unchanged, and moving on by one lets the loop
            // end on malformed text too.
            result += text[at++];
            continue;
        }
        const auto wide = static_cast<wint_t>(point);
        encode(static_cast<char32_t>(letters == nullptr ? towlower(towupper(wide))
                                                        : towlower_l(towupper_l(wide, letters), letters)),
               result);
        at += length;
    }
    return result;
}

// NULL stays NULL, so an account without an email gets no key. The text is fetched before its
// length, since fetching may convert the value, and SQLITE_TRANSIENT has SQLite copy a result that
// dies on return.
void foldedFunction(sqlite3_context* context, int, sqlite3_value** values)
{
    if (sqlite3_value_type(values[0]) == SQLITE_NULL)
        return sqlite3_result_null(context);
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(values[0]));
    const std::string text = folded({bytes, static_cast<std::size_t>(sqlite3_value_bytes(values[0]))});
    sqlite3_result_text64(context, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// NULL and empty text look the same here; `optionalText` checks the type first to tell them apart.
std::string_view textOf(sqlite3_value* value)
{
    const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(value));
    if (bytes == nullptr)
        return {};
    return {bytes, static_cast<std::size_t>(sqlite3_value_bytes(value))};
}

} // namespace

// The statement goes back to the cache, so its bindings must go: an empty optional binds nothing,
// and would otherwise inherit the value of the previous run instead of NULL.
Rows::~Rows()
{
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
}

// Once this has returned false, don't call it again: stepping a finished statement starts it over.
bool Rows::next()
{
    const int result = sqlite3_step(statement_);
    if (result != SQLITE_ROW && result != SQLITE_DONE)
        fail(sqlite3_db_handle(statement_));
    return result == SQLITE_ROW;
}

std::int64_t Rows::number(int column) const
{
    return sqlite3_column_int64(statement_, column);
}

// Each call on a column finds the column again and checks the statement for a failed allocation; a value,
// taken once, is read without either. Connections opened without a lock of their own may read values so.
std::string_view Rows::view(int column) const
{
    return textOf(sqlite3_column_value(statement_, column));
}

std::optional<std::int64_t> Rows::optionalNumber(int column) const
{
    sqlite3_value* value = sqlite3_column_value(statement_, column);
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return std::nullopt;
    return sqlite3_value_int64(value);
}

std::optional<std::string> Rows::optionalText(int column) const
{
    sqlite3_value* value = sqlite3_column_value(statement_, column);
    if (sqlite3_value_type(value) == SQLITE_NULL)
        return std::nullopt;
    return std::string(textOf(value));
}

void Rows::bind(int position, std::int64_t value)
{
    check(sqlite3_bind_int64(statement_, position, value));
}

void Rows::bind(int position, std::string_view value)
{
    // A null pointer would be bound as NULL rather than as the empty text.
    const char* bytes = value.empty() ? "" : value.data();
    check(sqlite3_bind_text64(statement_, position, bytes, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void Rows::check(int result) const
{
    if (result != SQLITE_OK)
        fail(sqlite3_db_handle(statement_));
}

Database::Database(const std::string& file)
{
    // Nothing reads SQLite's counts of its memory, and keeping them takes a lock around each allocation. This
    // must come before the first connection, and later calls are refused.
    [[maybe_unused]] static const int counted = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    // A commit to the write-ahead log outlives the process at once, without the relays waiting for the disk.
    constexpr const char* setUp = "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
                                  "PRAGMA foreign_keys = ON; PRAGMA busy_timeout = 1000";
    // NOMUTEX leaves the connection without a lock, so two threads must not use it at the same
    // time.
    constexpr int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    constexpr int pure = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    if (sqlite3_open_v2(file.c_str(), &connection_, flags, nullptr) != SQLITE_OK ||
        sqlite3_exec(connection_, setUp, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_create_function_v2(connection_, "folded", 1, pure, nullptr, foldedFunction, nullptr, nullptr,
                                   nullptr) != SQLITE_OK) {
        // The message belongs to the connection, so it is copied before closing. Closing is needed
        // here because a failed open can still hand back a connection, and no destructor runs
        // after a constructor throws.
        const std::string reason = sqlite3_errmsg(connection_);
        sqlite3_close(connection_);
        throw std::runtime_error("cannot open " + file + ": " + reason);
    }
}

Database::~Database()
{
    // `sqlite3_close` refuses while statements remain, so they go first. No `Rows` may outlive
    // this object.
    for (const auto& [text, statement] : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

void Database::executeScript(Sql sql)
{
    if (sqlite3_exec(connection_, sql.text, nullptr, nullptr, nullptr) != SQLITE_OK)
        fail(connection_);
}

void Database::cacheForReading()
{
    // A negative size counts KiB: 16384 KiB are 16 MiB.
    executeScript("PRAGMA cache_size = -16384");
}

std::int64_t Database::lastInsertedId() const
{
    return sqlite3_last_insert_rowid(connection_);
}

// A nested call only runs `changes`: its actions wait for the outer commit, and its writes are
// undone only if the exception reaches the outer call.
void Database::transaction(const std::function<void()>& changes)
{
    if (inTransaction())
        return changes();
    for (const auto& action : commit(changes))
        action();
}

std::vector<std::function<void()>> Database::commit(const std::function<void()>& changes)
{
    // IMMEDIATE takes the write lock at once, so any waiting happens here rather than midway
    // through `changes`. It stands outside the `try`: with a transaction already open, BEGIN fails
    // and that transaction stays as it was.
    execute("BEGIN IMMEDIATE");
    try {
        changes();
        execute("COMMIT");
    } catch (...) {
        afterCommit_.clear();
        // SQLite rolls back by itself after some errors, such as a full disk. A second ROLLBACK
        // would then fail and hide the first exception.
        if (inTransaction())
            execute("ROLLBACK");
        throw;
    }
    return std::exchange(afterCommit_, {});
}

void Database::reading(const std::function<void()>& reads)
{
    if (inTransaction())
        return reads();
    // A plain BEGIN takes no write lock; the snapshot starts with the first read.
    execute("BEGIN");
    try {
        reads();
    } catch (...) {
        if (inTransaction())
            execute("ROLLBACK");
        throw;
    }
    execute("COMMIT");
}

void Database::afterCommit(std::function<void()> action)
{
    if (inTransaction())
        afterCommit_.push_back(std::move(action));
    else
        action();
}

void Database::watchLog(std::function<Checkpoint(int pages)> watcher)
{
    logWatcher_ = std::move(watcher);
    // Setting a hook replaces SQLite's automatic checkpoints, so the log is only copied back when
    // the watcher answers `now`, or after each commit if the watcher is empty. The checkpoint's
    // own result is dropped, so a busy one does not fail the commit.
    const auto hook = [](void* self, sqlite3* connection, const char* name, int pages) {
        const auto& watching = static_cast<Database*>(self)->logWatcher_;
        if (!watching || watching(pages) == Checkpoint::now)
            sqlite3_wal_checkpoint(connection, name);
        return SQLITE_OK;
    };
    sqlite3_wal_hook(connection_, hook, this);
}

// The key is the address of the literal, not its characters. Only the first statement of a text is
// compiled; scripts go through `executeScript`. After a failure the entry stays null, and the next
// call tries again.
sqlite3_stmt* Database::prepared(Sql sql)
{
    sqlite3_stmt*& statement = statements_[sql.text];
    if (statement == nullptr && sqlite3_prepare_v3(connection_, sql.text, -1, SQLITE_PREPARE_PERSISTENT,
                                                   &statement, nullptr) != SQLITE_OK)
        fail(connection_);
    return statement;
}

// SQLite leaves this count alone for anything but INSERT, UPDATE and DELETE, so after BEGIN or a
// SELECT it is a leftover.
int Database::changes() const
{
    return sqlite3_changes(connection_);
}

bool Database::inTransaction() const
{
    return sqlite3_get_autocommit(connection_) == 0;
}

} // namespace kelvaro::server
