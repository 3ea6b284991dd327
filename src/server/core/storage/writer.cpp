/*
 * Each write goes to the host as two callbacks: the first runs the job inside a commit on the
 * writer's storage, and the second reports back on the core's thread. They share an Outcome on the
 * heap, filled by the first and read by the second. New blocks of ids take the same path, set off
 * by the core's storage through wantsIds.
 */
#include "server/core/storage/writer.h"

namespace kelvaro::server {
namespace {

bool isInMemory(const std::string& file)
{
    // Each plain SQLite connection to this name opens a separate database, so a second one would
    // not see the core's data.
    return file == ":memory:";
}

} // namespace

StorageWriter::StorageWriter(const Settings& settings, Host& host, Storage& reading)
    : host_(host), reading_(reading),
      own_(isInMemory(settings.databaseFile)
               ? nullptr
               : std::make_unique<Storage>(settings, clock_, *reading.ownStandings)),
      storage_(own_ ? *own_ : reading), checkpointer_(storage_.database, settings.databaseFile, host)
{
    // So that a write left on the core's thread fails, rather than hold everything up while the disk is slow.
    if (own_)
        reading_.database.executeScript("PRAGMA query_only = ON");
    reading_.wantsIds = [this] { reserveIds(); };
}

StorageWriter::~StorageWriter()
{
    // The callback holds `this`, so it must not outlast the writer; the core's storage must still
    // exist here.
    reading_.wantsIds = nullptr;
}

void StorageWriter::write(Job job, Done done, Abandonment abandoned)
{
    struct Outcome {
        std::exception_ptr failure;
        std::vector<std::function<void()>> committed;
    };
    auto outcome = std::make_shared<Outcome>();
    // The time travels with the job, because setting clock_ here could change it under an earlier
    // job that is still running.
    host_.runWrite(
        [this, outcome, job = std::move(job), abandoned = std::move(abandoned), at = host_.now()] {
            if (abandoned && *abandoned) {
                outcome->failure = std::make_exception_ptr(Abandoned());
                return;
            }
            clock_.at = at;
            try {
                outcome->committed = storage_.database.commit([&] { job(storage_); });
            } catch (...) {
                outcome->failure = std::current_exception();
            }
        },
        [this, outcome, done = std::move(done)] {
            // These run before `done`, so that it finds their changes in place. After a failure
            // the list is empty.
            for (const auto& action : outcome->committed)
                action();
            ++writesEnded_;
            checkpointer_.written();
            done(outcome->failure);
        });
}

void StorageWriter::afterWrites(std::function<void()> then)
{
    // The empty job only holds a place in the queue behind the earlier writes.
    host_.runWrite([] {}, std::move(then));
}

void StorageWriter::reserveIds()
{
    // nextId asks again at each id while the block runs low, so requests made during a reservation
    // are dropped.
    if (std::exchange(reservingIds_, true))
        return;
    auto last = std::make_shared<std::int64_t>();
    write([last](Storage& storage) { *last = storage.reserveIds(); },
          [this, last](const std::exception_ptr& failure) {
              // Cleared before the failure is looked at, so that a later nextId can ask again.
              reservingIds_ = false;
              try {
                  if (failure)
                      std::rethrow_exception(failure);
                  reading_.reservedIdsUpTo(*last);
              } catch (const std::exception& reason) {
                  host_.log(std::string("no more ids could be reserved: ") +
                            reason.what()); // asked again soon
              }
          });
}

} // namespace kelvaro::server
