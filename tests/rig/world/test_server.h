// The real server core, on virtual time and joined to the games in memory.
#pragma once

#include "rig/device/fake_network.h"
#include "rules/profile.h"
#include "rules/random.h"
#include "server/core/core.h"

namespace kelvaro::rig {

/// The real questions, read once for all tests.
std::shared_ptr<const server::QuestionBank> sharedBank();

struct ServerOptions {
    bool premiumForAll = false;
    bool socialStandIn = true;
    /// Keeps its state in a file, so that it is still there after stop() and start().
    bool durable = false;
    /// A JSON list of A/B experiments.
    std::string experiments = "[]";
};

/// Anything that the server logs is a fault of its own, and is thrown as a Failure.
class TestServer final : public Backend, private server::Host {
public:
    TestServer(Timeline& timeline, const ServerOptions& options, std::uint64_t seed);
    ~TestServer() override;

    /// As abrupt as a crash. Until start(), nothing answers.
    void stop();
    void start();
    bool isRunning() const { return core_ != nullptr; }

    /// Sets the server's date and time by `step`, either way, as an operator may; the timeline does not move.
    void stepWallClock(Millis step) { wallStep_ += step; }

    UserProfile profileOf(std::string_view username);
    /// Sets the scene: see Core::editProfile.
    void editProfile(std::string_view username, const std::function<void(UserProfile&)>& edit);

    /// Makes a request as nobody's game would, lets time pass until the reply, and throws unless it is a 2xx.
    std::string call(const std::string& method, const std::string& path, const std::string& body,
                     const std::string& token = "");

    std::vector<server::Mail> mails;

    void handle(const HttpRequest& request, Respond respond) override;
    bool accept(const std::shared_ptr<Connection>& connection) override;

private:
    server::Instant now() const override { return timeline_.now() + wallStep_; }
    server::SteadyTime steadyNow() const override { return server::SteadyTime{timeline_.elapsed()}; }
    void wakeAt(server::SteadyTime when) override;
    void runInBackground(std::function<void()> work, std::function<void()> done) override;
    void runWrite(std::function<void()> work, std::function<void()> done) override;
    void runRead(std::function<void()> work, std::function<void()> done) override;
    std::string secretBytes(std::size_t count) override;
    void sendMail(const server::Mail& mail) override { mails.push_back(mail); }
    void send(server::SocketId socket, std::string text) override;
    void close(server::SocketId socket, int code) override;
    void log(std::string_view line) override;

    /// Runs the step later, unless the core of this moment has gone by then.
    void later(Millis delay, Callback step);

    Timeline& timeline_;
    Millis wallStep_{};
    Random secrets_;
    server::Settings settings_;
    std::string folder_;
    std::map<server::SocketId, std::shared_ptr<Connection>> sockets_;
    server::SocketId nextSocket_ = 1;
    int calls_ = 0;
    int starts_ = 0;
    std::unique_ptr<server::Core> core_;
};

} // namespace kelvaro::rig
