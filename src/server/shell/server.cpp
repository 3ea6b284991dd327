/*
 * Runs the server's core on real sockets. `Server` builds a `Running`, which locks the data
 * folder, opens the port and makes the core, then gives its thread to `serve`. From there requests
 * and socket events go from the transport to the core, and the core answers through the `Host`
 * methods that `Running` overrides. Slow work goes to workers, and its completions are posted back
 * to the transport's thread, the only one that touches the table of completions while the server
 * runs. Stopping goes the other way: the transport stops, the thread is joined, then the members
 * go.
 */
#include "server/shell/server.h"

#include "server/core/core.h"
#include "server/core/support/files.h"
#include "server/shell/descriptor.h"
#include "server/shell/mail.h"
#include "server/shell/transport.h"
#include "server/shell/worker.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/file.h>

#include <filesystem>
#include <iostream>
#include <system_error>
#include <unordered_map>

namespace kelvaro::server {
namespace {

/// Keeps other servers out of a data folder for as long as it, and its process, lives.
class FolderLock {
public:
    explicit FolderLock(const std::string& folder) : file_(openLockFile(folder))
    {
        // The file must be open before `flock`, which locks the open file and not its name: a lock
        // file left behind by an ended process holds nobody out.
        if (!file_.isOpen())
            throw std::system_error(errno, std::generic_category(), "cannot use " + folder);
        if (flock(file_.number(), LOCK_EX | LOCK_NB) != 0)
            throw AlreadyTaken("another server is using " + folder);
    }

private:
    static int openLockFile(const std::string& folder)
    {
        // True only when the folder was made here, so one that was there already keeps its
        // permissions.
        if (std::filesystem::create_directories(folder))
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        // Closed on exec, or a child program that inherited the descriptor could hold the lock
        // after the server has gone.
        return open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    }

    Descriptor file_;
};

std::string urlOf(const std::string& host, std::uint16_t port)
{
    // Only an IPv6 address has a colon in it, and it needs brackets to keep it apart from the
    // port: "::1" and 80 end in "[::1]:80".
    const bool isIpv6 = host.find(':') != std::string::npos;
    return "http://" + (isIpv6 ? "[" + host + "]" : host) + ":" + std::to_string(port);
}

Settings settingsFor(const ServerOptions& options, const std::string& listeningUrl)
{
    std::string publicUrl = options.publicUrl.empty() ? listeningUrl : options.publicUrl;
    // Drops slashes at the end: in "a/b//" the last other character is at 2, so all from 3 on
    // goes. With nothing but slashes, `npos + 1` is 0 and the text becomes empty.
    publicUrl.erase(publicUrl.find_last_not_of('/') + 1);
    return {
        .databaseFile = options.dataFolder + "/kelvaro.sqlite",
        .assetsFolder = options.assetsFolder,
        .questions = loadQuestionBank(options.assetsFolder),
        .publicUrl = publicUrl,
        .channelKey = options.channelKey,
        .channelSecret = options.channelSecret,
        .premium = options.premium,
        .socialStandIn = options.socialStandIn,
        .experiments = readFile(options.dataFolder + "/experiments.json").value_or("[]"),
        .hashCost = options.hashCost,
        .seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()),
    };
}

} // namespace

// The order of construction matters: a folder in use is found before the port is opened, and the
// core's settings need the port that the transport really got. The core is handed this object
// before the workers exist, so its constructor must not give them work.
struct Server::Running final : Host {
    explicit Running(const ServerOptions& given)
        : options(given), lock(given.dataFolder), transport(given.host, given.port, given.trustedProxies,
                                                            given.connectionsPerAddress, given.socketSilence),
          core(settingsFor(given, urlOf(given.host, transport.port())), *this)
    {
    }

    void serve()
    {
        transport.run({
            .request = std::bind_front(&Core::handleRequest, &core),
            .socketOpened = std::bind_front(&Core::socketOpened, &core),
            .textReceived = std::bind_front(&Core::textReceived, &core),
            .socketClosed = std::bind_front(&Core::socketClosed, &core),
            .alarm = std::bind_front(&Core::wake, &core),
        });
    }

    Instant now() const override { return std::chrono::floor<Duration>(std::chrono::system_clock::now()); }
    SteadyTime steadyNow() const override
    {
        return std::chrono::floor<Duration>(std::chrono::steady_clock::now());
    }
    // `steadyNow` rounds down, so the delay may be slightly long but never short, and the core is
    // not woken before `when`.
    void wakeAt(SteadyTime when) override { transport.setAlarm(when - steadyNow()); }
    void send(SocketId socket, std::string text) override { transport.send(socket, std::move(text)); }
    void flush() override { transport.flush(); }
    void close(SocketId socket, int code) override { transport.close(socket, code); }
    // One string in one insertion, since the mail worker logs from its own thread and pieces could
    // mix.
    void log(std::string_view line) override { std::cerr << "kelvaro-server: " + std::string(line) + "\n"; }

    void runInBackground(std::function<void()> work, std::function<void()> done) override
    {
        runOn(background, std::move(work), std::move(done));
    }

    void runWrite(std::function<void()> work, std::function<void()> done) override
    {
        runOn(writing, std::move(work), std::move(done));
    }

    void runRead(std::function<void()> work, std::function<void()> done) override
    {
        runOn(reading, std::move(work), std::move(done));
    }

    // To be called on the transport's thread, as `lastJob` and `completions` have no lock. The
    // worker gets only the job's number.
    void runOn(Worker& worker, std::function<void()> work, std::function<void()> done)
    {
        // `done` holds a connection, which must not be let go of on the worker's thread.
        const std::uint64_t job = ++lastJob;
        completions.emplace(job, std::move(done));
        // The completion is taken out of the table before it is called, so it may start further
        // jobs itself.
        worker.add([this, job, work = std::move(work)] {
            work();
            transport.post([this, job] { completions.extract(job).mapped()(); });
        });
    }

    std::string secretBytes(std::size_t count) override
    {
        std::string bytes(count, '\0');
        randombytes_buf(bytes.data(), count);
        return bytes;
    }

    // Without a sendmail program the mail is stored before this returns. Otherwise the worker gets
    // a copy, and a failure is only logged, as the caller has moved on.
    void sendMail(const Mail& mail) override
    {
        if (options.sendmail.empty())
            return putInOutbox(mail, options.dataFolder + "/outbox");
        mailing.add([this, mail] {
            try {
                pipeToSendmail(mail, options.sendmail);
            } catch (const std::exception& failure) {
                log(failure.what());
            }
        });
    }

    // In this order, so that each thread has ended before anything that it uses goes.
    ServerOptions options;
    FolderLock lock;
    Transport transport;
    Core core;
    std::uint64_t lastJob = 0;
    std::unordered_map<std::uint64_t, std::function<void()>> completions;
    Worker background;
    /// Alone on storage's writes, so that hashing a password holds none of them up.
    Worker writing;
    /// Alone on the reads of presence subscriptions, so that they never wait for a password's hash.
    Worker reading;
    // Apart from the others, so that a slow sendmail program holds up neither hashes nor storage.
    Worker mailing;
    std::thread thread;
};

Server::Server(const ServerOptions& options)
{
    try {
        running_ = std::make_unique<Running>(options);
    } catch (const std::system_error& failure) {
        // Only a port in use becomes `AlreadyTaken` here; the folder's lock throws its own, which
        // passes through.
        if (failure.code() == std::errc::address_in_use)
            throw AlreadyTaken(failure.what());
        throw;
    }
    // Started last, once all that it uses is there. The port is listening already, so earlier
    // connections wait in the system's queue.
    running_->thread = std::thread(&Running::serve, running_.get());
}

Server::~Server()
{
    // If `run` has not begun yet, the context stays stopped and `run` returns at once, so the join
    // ends either way.
    running_->transport.stop();
    running_->thread.join();
}

std::uint16_t Server::port() const
{
    return running_->transport.port();
}

std::string Server::url() const
{
    return urlOf(running_->options.host, port());
}

} // namespace kelvaro::server
