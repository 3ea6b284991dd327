// Copies the write-ahead log into the database in the background, since that waits for the disk.
#pragma once

#include "server/core/storage/database.h"

#include <atomic>

namespace kelvaro::server {

class Checkpointer {
public:
    /// Takes over from SQLite, which would do it in the middle of a commit and so hold up every write.
    /// `database` is the writer's connection.
    Checkpointer(Database& database, std::string file, Host& host);
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;
    ~Checkpointer();

    /// On the core's thread, after each write.
    void written();

private:
    /// On the writer's thread.
    Database::Checkpoint logGrewTo(int pages);

    Database& database_;
    std::string file_;
    Host& host_;
    std::atomic<int> pages_ = 0;
    int pagesAtLastStart_ = 0;
    bool running_ = false;
};

} // namespace kelvaro::server
