// The one way to write to storage: off the core's thread, one whole transaction at a time.
#pragma once

#include "server/core/storage/checkpointer.h"
#include "server/core/storage/storage.h"

#include <atomic>
#include <exception>
#include <memory>
#include <stdexcept>

namespace kelvaro::server {

/// Set by whoever asked for a write once they can no longer see its outcome.
using Abandonment = std::shared_ptr<const std::atomic<bool>>;

/// What `done` gets for a job that was dropped because its requester had gone.
class Abandoned : public std::runtime_error {
public:
    Abandoned() : std::runtime_error("the requester had gone before the write began") {}
};

/// Jobs run on the host's writing thread, on a connection of their own, so that a disk that is slow holds up
/// only later writes. Reads on the core's storage go on meanwhile and see each write once its `done` runs.
class StorageWriter {
public:
    using Job = std::function<void(Storage&)>;
    using Done = std::function<void(std::exception_ptr failure)>;

    /// `reading` is the core's storage, which the writer shares when the database is in memory.
    StorageWriter(const Settings& settings, Host& host, Storage& reading);
    StorageWriter(const StorageWriter&) = delete;
    StorageWriter& operator=(const StorageWriter&) = delete;
    ~StorageWriter();

    /// Runs `job` as one transaction, reads and writes together, after every job asked for before. It gets
    /// the writer's storage, on which the time is that of this call, and must touch nothing else of the core:
    /// what it needs is copied in, and what it finds reaches `done` through what the two share. `done` runs
    /// on the core's thread once the job is committed or rolled back, with what it threw, if anything.
    void write(Job job, Done done, Abandonment abandoned = {});

    /// Runs `then` on the core's thread once every write asked for before has ended.
    void afterWrites(std::function<void()> then);

    /// How many writes have ended so far, as the core's thread has seen them end.
    std::uint64_t writesEnded() const { return writesEnded_; }

private:
    struct JobClock final : Clock {
        Instant at;
        Instant now() const override { return at; }
    };

    void reserveIds();

    Host& host_;
    Storage& reading_;
    JobClock clock_;
    std::unique_ptr<Storage> own_;
    Storage& storage_;
    Checkpointer checkpointer_;
    bool reservingIds_ = false;
    std::uint64_t writesEnded_ = 0;
};

} // namespace kelvaro::server
