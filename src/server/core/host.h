// What the server core needs from whoever runs it: time, a worker, secrets, mail and socket output.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace kelvaro::server {

using Duration = std::chrono::milliseconds;
/// A date and time, for what is stored or shown. The operator may set the clock that it comes from.
using Instant = std::chrono::sys_time<Duration>;
/// A point on a clock that nobody sets, for every delay and window.
using SteadyTime = std::chrono::time_point<std::chrono::steady_clock, Duration>;

/// Chosen by the host and never used twice with one core.
using SocketId = std::uint64_t;

struct Mail {
    std::string to;
    std::string subject;
    std::string body;
};

class Clock {
public:
    virtual ~Clock() = default;

    virtual Instant now() const = 0;
};

/// The core calls these on its one thread. None of them may call back into the core before returning, but
/// for `runWrite`.
class Host : public Clock {
public:
    virtual SteadyTime steadyNow() const = 0;

    /// Asks for one call of `Core::wake` at `when` or soon after, in place of any earlier such request.
    virtual void wakeAt(SteadyTime when) = 0;

    /// Runs `work` on any thread, and later `done` on the core's. Neither is run once the core is gone.
    virtual void runInBackground(std::function<void()> work, std::function<void()> done) = 0;

    /// Runs `work` on the one thread that writes to storage, after the work given before, and then `done` on
    /// the core's thread, in the same order. Neither is run once the core is gone. A host without such a
    /// thread may run both before returning.
    virtual void runWrite(std::function<void()> work, std::function<void()> done) = 0;

    /// Runs `work`, which reads storage on a connection of its own, on the thread that does such reads, and
    /// later `done` on the core's thread, in the same order. Neither is run once the core is gone. A host
    /// without such a thread runs both before returning.
    virtual void runRead(std::function<void()> work, std::function<void()> done)
    {
        work();
        done();
    }

    /// Bytes that nobody can guess.
    virtual std::string secretBytes(std::size_t count) = 0;

    virtual void sendMail(const Mail& mail) = 0;

    /// Sends one text message. Does nothing on a socket that is already gone. What the core sends while it
    /// handles one call may wait until that call returns, so that each socket gets it in one write.
    virtual void send(SocketId socket, std::string text) = 0;

    /// What was sent so far leaves now, before the core goes on.
    virtual void flush() {}

    /// Closes the socket after what was sent before. The core has already forgotten it.
    virtual void close(SocketId socket, int code) = 0;

    /// One line for the operator, about something that went wrong. It never holds a secret.
    virtual void log(std::string_view line) = 0;
};

} // namespace kelvaro::server
