// SQLite behind prepared statements and transactions. Every failure is a `std::runtime_error`.
#pragma once

#include "server/core/host.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace kelvaro::server {

/// The text of a statement. It can only be a constant, so no outside value can ever become SQL.
struct Sql {
    consteval Sql(const char* literal) : text(literal) {}
    const char* text;
};

/// A statement being run. One statement cannot be run twice at the same time.
class Rows {
public:
    Rows(const Rows&) = delete;
    Rows& operator=(const Rows&) = delete;
    ~Rows();

    /// Moves to the next row; false when there is none.
    bool next();

    std::int64_t number(int column) const;
    int smallNumber(int column) const { return static_cast<int>(number(column)); }
    Instant instant(int column) const { return Instant{Duration{number(column)}}; }
    std::string text(int column) const { return std::string(view(column)); }
    /// The text of a column as it lies in the row, valid until the row moves on.
    std::string_view view(int column) const;
    std::optional<std::int64_t> optionalNumber(int column) const;
    std::optional<std::string> optionalText(int column) const;

private:
    friend class Database;

    template <class... Values>
    explicit Rows(sqlite3_stmt* statement, const Values&... values) : statement_(statement)
    {
        [[maybe_unused]] int position = 0;
        (bind(++position, values), ...);
    }

    void bind(int position, std::int64_t value);
    void bind(int position, std::string_view value);
    void bind(int position, Instant value) { bind(position, value.time_since_epoch().count()); }

    /// A parameter that is left unbound is NULL.
    template <class Value>
    void bind(int position, const std::optional<Value>& value)
    {
        if (value)
            bind(position, *value);
    }

    void check(int result) const;

    sqlite3_stmt* statement_;
};

/// Statements may call `folded(text)`: the text with the case of every letter folded, so that two texts that
/// differ only by case give the same one.
class Database {
public:
    explicit Database(const std::string& file);
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    template <class... Values>
    Rows query(Sql sql, const Values&... values)
    {
        return Rows(prepared(sql), values...);
    }

    /// Runs a statement to its end and tells how many rows it changed.
    template <class... Values>
    int execute(Sql sql, const Values&... values)
    {
        Rows rows = query(sql, values...);
        while (rows.next()) {
        }
        return changes();
    }

    /// The first column of the first row, when there is a row.
    template <class... Values>
    std::optional<std::int64_t> number(Sql sql, const Values&... values)
    {
        Rows rows = query(sql, values...);
        return rows.next() ? rows.optionalNumber(0) : std::nullopt;
    }

    /// The first column of every row.
    template <class... Values>
    std::vector<std::int64_t> numbers(Sql sql, const Values&... values)
    {
        std::vector<std::int64_t> column;
        for (Rows rows = query(sql, values...); rows.next();)
            column.push_back(rows.number(0));
        return column;
    }

    /// Runs several statements that take no values.
    void executeScript(Sql sql);

    /// Keeps up to 16 MiB of the file's pages, rather than SQLite's 2 MB, for a connection that reads far
    /// more than it writes.
    void cacheForReading();

    std::int64_t lastInsertedId() const;

    /// Keeps all that `changes` writes, or nothing when it throws. Within another transaction, it is part of
    /// that one.
    void transaction(const std::function<void()>& changes);

    /// As `transaction`, but hands back what `afterCommit` was given rather than running it, so that the
    /// caller can run it on another thread.
    std::vector<std::function<void()>> commit(const std::function<void()>& changes);

    /// Runs `reads`, which write nothing, on one snapshot of the database, or within the transaction already
    /// open. A lone statement is a transaction of its own, and each costs locks and checks of the files.
    void reading(const std::function<void()>& reads);

    /// Runs `action` once what has been written so far is committed, and never if it is rolled back.
    void afterCommit(std::function<void()> action);

    enum class Checkpoint { later, now };

    /// Asks `watcher`, after each commit, what to do about a write-ahead log of so many pages.
    void watchLog(std::function<Checkpoint(int pages)> watcher);

private:
    sqlite3_stmt* prepared(Sql sql);
    int changes() const;
    bool inTransaction() const;

    sqlite3* connection_ = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
    std::vector<std::function<void()>> afterCommit_;
    std::function<Checkpoint(int)> logWatcher_;
};

} // namespace kelvaro::server
