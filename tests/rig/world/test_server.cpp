#include "rig/world/test_server.h"

#include "rig/device/memory_files.h"

#include <filesystem>

namespace kelvaro::rig {
namespace {

std::string makeTemporaryFolder()
{
    std::string path = std::filesystem::temp_directory_path() / "kelvaro-rig-XXXXXX";
    if (!mkdtemp(path.data()))
        throw Failure("cannot make " + path);
    return path;
}

/// The path and query of an address.
std::string targetOf(const std::string& url)
{
    const std::size_t slash = url.find('/', url.find("://") + 3);
    return slash == std::string::npos ? "/" : url.substr(slash);
}

} // namespace

std::shared_ptr<const server::QuestionBank> sharedBank()
{
    static const auto bank = server::loadQuestionBank(assetsFolder());
    return bank;
}

TestServer::TestServer(Timeline& timeline, const ServerOptions& options, std::uint64_t seed)
    : timeline_(timeline), secrets_(~seed), settings_{.assetsFolder = assetsFolder(),
                                                      .questions = sharedBank(),
                                                      .premium = {.everyone = options.premiumForAll},
                                                      .socialStandIn = options.socialStandIn,
                                                      .experiments = options.experiments,
                                                      .hashCost = server::HashCost::Minimum,
                                                      .seed = seed}
{
    if (options.durable) {
        folder_ = makeTemporaryFolder();
        settings_.databaseFile = folder_ + "/server.db";
    }
    start();
}

TestServer::~TestServer()
{
    core_.reset();
    std::error_code ignored;
    if (!folder_.empty())
        std::filesystem::remove_all(folder_, ignored);
}

void TestServer::start()
{
    stop();
    ++starts_;
    ++settings_.seed;
    core_ = std::make_unique<server::Core>(settings_, static_cast<server::Host&>(*this));
}

void TestServer::stop()
{
    core_.reset();
    for (const auto& socket : std::exchange(sockets_, {}))
        socket.second->close();
}

UserProfile TestServer::profileOf(std::string_view username)
{
    if (auto profile = core_->profileOf(username))
        return *std::move(profile);
    throw Failure("the server knows no " + std::string(username));
}

void TestServer::editProfile(std::string_view username, const std::function<void(UserProfile&)>& edit)
{
    core_->editProfile(username, edit);
}

std::string TestServer::call(const std::string& method, const std::string& path, const std::string& body,
                             const std::string& token)
{
    const auto reply = std::make_shared<std::optional<HttpReply>>();
    if (!core_)
        throw Failure(method + ' ' + path + " failed: the server is down");
    // From an address of its own each time, as a scene set with many accounts would have come from many
    // places.
    server::HttpRequest request{method, path, token.empty() ? "" : "Token " + token, body,
                                "rig-" + std::to_string(++calls_)};
    core_->handleRequest(request, [reply](server::HttpResponse answer) {
        *reply = HttpReply{answer.status, std::move(answer.body)};
    });
    if (!timeline_.runUntil([&] { return reply->has_value(); }, 1s) || !(*reply)->isSuccess())
        throw Failure(method + ' ' + path + " failed: " + reply->value_or(HttpReply{}).body);
    return (*reply)->body;
}

void TestServer::handle(const HttpRequest& request, Respond respond)
{
    if (!core_ || !request.url.starts_with(settings_.publicUrl))
        return respond({});
    const auto authorization = request.headers.find("Authorization");
    core_->handleRequest({request.method, targetOf(request.url),
                          authorization == request.headers.end() ? "" : authorization->second, request.body,
                          "rig"},
                         [respond = std::move(respond)](server::HttpResponse reply) {
                             respond({reply.status, std::string(reply.bytes())});
                         });
}

bool TestServer::accept(const std::shared_ptr<Connection>& connection)
{
    if (!core_)
        return false;
    const server::SocketId id = nextSocket_++;
    sockets_[id] = connection;
    connection->onText = [this, id](const std::string& text) {
        if (sockets_.contains(id))
            core_->textReceived(id, text);
    };
    connection->onGone = [this, id] {
        if (sockets_.erase(id) > 0)
            core_->socketClosed(id);
    };
    core_->socketOpened(id, targetOf(connection->url));
    return true;
}

void TestServer::later(Millis delay, Callback step)
{
    timeline_.after(delay, [this, start = starts_, step = std::move(step)] {
        if (core_ && start == starts_)
            step();
    });
}

void TestServer::wakeAt(server::SteadyTime when)
{
    later(std::max(0ms, when - steadyNow()), [this] { core_->wake(); });
}

void TestServer::runInBackground(std::function<void()> work, std::function<void()> done)
{
    later(1ms, [work = std::move(work), done = std::move(done)] {
        work();
        done();
    });
}

/// Read at once, but taken in on a later turn, as from another thread: whatever reaches the core in between
/// comes first.
void TestServer::runRead(std::function<void()> work, std::function<void()> done)
{
    work();
    later(0ms, std::move(done));
}

/// At once, as the core allows: a write that waited for virtual time would change what every journey sees.
void TestServer::runWrite(std::function<void()> work, std::function<void()> done)
{
    work();
    done();
}

std::string TestServer::secretBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(secrets_.next());
    return bytes;
}

void TestServer::send(server::SocketId socket, std::string text)
{
    if (const auto found = sockets_.find(socket); found != sockets_.end())
        found->second->deliver(std::move(text));
}

void TestServer::close(server::SocketId socket, int code)
{
    if (const auto entry = sockets_.extract(socket))
        entry.mapped()->close(code);
}

void TestServer::log(std::string_view line)
{
    timeline_.after(0ms, [line = std::string(line)] { throw Failure("the server logged: " + line); });
}

} // namespace kelvaro::rig
