// Copies the write-ahead log into the database in the background, since that waits for the disk.
#pragma once

#include "server/core/storage/database.h"

namespace kelvaro::server {

class Checkpointer {
public:
    /// Takes over from SQLite, which would do it in the middle of a commit and so hold up every relay.
    Checkpointer(Database& database, std::string file, Host& host);
    Checkpointer(const Checkpointer&) = delete;
    Checkpointer& operator=(const Checkpointer&) = delete;
    ~Checkpointer();

private:
    Database::Checkpoint logGrewTo(int pages);

    Database& database_;
    std::string file_;
    Host& host_;
    int pagesAtLastStart_ = 0;
    bool running_ = false;
};

} // namespace kelvaro::server
