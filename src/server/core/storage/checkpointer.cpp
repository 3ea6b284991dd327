#include "server/core/storage/checkpointer.h"

#include <stdexcept>

namespace kelvaro::server {
namespace {

constexpr int pagesPerCheckpoint = 1000;

/// The log starts over only after a checkpoint during which nothing was written, and a busy server may never
/// leave the background such a lull.
constexpr int longestLog = 32'000;

void checkpoint(const std::string& file)
{
    try {
        Database(file).execute("PRAGMA wal_checkpoint(PASSIVE)");
    } catch (const std::runtime_error&) {
        // Nothing is lost: the log keeps it all until a later attempt.
    }
}

} // namespace

Checkpointer::Checkpointer(Database& database, std::string file, Host& host)
    : database_(database), file_(std::move(file)), host_(host)
{
    database_.watchLog([this](int pages) { return logGrewTo(pages); });
}

Checkpointer::~Checkpointer()
{
    database_.watchLog({});
}

Database::Checkpoint Checkpointer::logGrewTo(int pages)
{
    pages_ = pages;
    return pages >= longestLog ? Database::Checkpoint::now : Database::Checkpoint::later;
}

void Checkpointer::written()
{
    const int pages = pages_;
    if (pages < pagesAtLastStart_)
        pagesAtLastStart_ = 0;
    if (!running_ && pages >= pagesAtLastStart_ + pagesPerCheckpoint) {
        running_ = true;
        pagesAtLastStart_ = pages;
        host_.runInBackground([file = file_] { checkpoint(file); }, [this] { running_ = false; });
    }
}

} // namespace kelvaro::server
