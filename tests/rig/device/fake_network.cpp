/*
 * Carries HTTP requests and socket messages between a game and a backend in virtual time. A leg of
 * the journey waits out the latency as a Timeline event, and what reaches the game is then posted
 * to its EventLoop, where the game's handlers run. Queued socket events share ownership of their
 * Connection, so they outlive a dropped socket. Blocking requests are the exception and use
 * neither timeline nor loop.
 */
#include "rig/device/fake_network.h"

#include <algorithm>

namespace kelvaro::rig {
namespace {

bool matches(const HttpRequest& request, const std::string& method, const std::string& path)
{
    return request.method == method && request.url.find(path) != std::string::npos;
}

} // namespace

/// The game's end.
class Connection::Socket final : public WebSocket {
public:
    explicit Socket(std::shared_ptr<Connection> connection) : connection_(std::move(connection)) {}

    ~Socket() override
    {
        // With the listener emptied first, neither a message on its way nor the close event finds
        // a handler in a game that has dropped its socket. The server still hears onGone.
        connection_->listener_ = {};
        connection_->close();
    }

    State state() const override { return connection_->state_; }

    void send(const std::string& text) override
    {
        if (state() != State::Connected || !connection_->isOpen())
            return;
        connection_->sent.push_back(text);
        connection_->towardsServer([connection = connection_, text] {
            if (const auto handler = connection->onText)
                handler(text);
        });
    }

    void close() override
    {
        if (state() != State::Connected)
            return;
        connection_->state_ = State::Closing;
        connection_->close(1000);
    }

private:
    std::shared_ptr<Connection> connection_;
};

Connection::Connection(FakeNetwork& network, std::string url, WebSocket::Listener listener)
    : url(std::move(url)), network_(network), listener_(std::move(listener))
{
}

void Connection::towardsGame(std::function<void(Connection&)> event)
{
    Timeline& timeline = network_.timeline_;
    // Keeps messages in order when the latency drops. One sent at 0 ms with 50 ms latency arrives
    // at 50; one sent at 20 with 10 ms would arrive at 30 but is held until 50, and events of
    // equal time keep their order.
    lastAtGame_ = std::max(lastAtGame_, timeline.elapsed() + network_.latency);
    timeline.after(lastAtGame_ - timeline.elapsed(), [self = shared_from_this(), event = std::move(event)] {
        self->network_.loop_.post([self, event] { event(*self); });
    });
}

void Connection::towardsServer(Callback event)
{
    Timeline& timeline = network_.timeline_;
    lastAtServer_ = std::max(lastAtServer_, timeline.elapsed() + network_.latency);
    timeline.after(lastAtServer_ - timeline.elapsed(), std::move(event));
}

void Connection::deliver(std::string text)
{
    if (closed_ || (network_.filterIncoming && !network_.filterIncoming(text)))
        return;
    towardsGame([text = std::move(text)](Connection& self) {
        // The handler is copied because it may destroy the socket, whose destructor empties the
        // listener while the handler still runs.
        if (const auto handler = self.listener_.onMessage;
            handler && self.state_ == WebSocket::State::Connected) {
            self.received.push_back(text);
            handler(text);
        }
    });
}

void Connection::close(int code)
{
    if (std::exchange(closed_, true))
        return;
    towardsServer([self = shared_from_this()] {
        self->onText = {};
        if (const Callback handler = std::exchange(self->onGone, {}))
            handler();
    });
    towardsGame([code](Connection& self) {
        self.state_ = WebSocket::State::Closed;
        if (const auto handler = std::exchange(self.listener_, {}).onClose)
            handler(code, "");
    });
}

FakeNetwork::FakeNetwork(Timeline& timeline, EventLoop& loop, Backend* backend)
    : timeline_(timeline), loop_(loop), backend_(backend)
{
}

void FakeNetwork::script(const std::string& method, const std::string& path, HttpReply reply, int times)
{
    scripted_.push_back({method, path, std::move(reply), times});
}

std::size_t FakeNetwork::count(const std::string& method, const std::string& path) const
{
    return static_cast<std::size_t>(std::ranges::count_if(
        requests, [&](const HttpRequest& request) { return matches(request, method, path); }));
}

void FakeNetwork::setOnline(bool online)
{
    online_ = online;
    if (!online)
        cutConnections();
}

void FakeNetwork::cutConnections()
{
    for (const auto& connection : connections)
        connection->close();
}

// The first of these that applies decides: offline, a script, the hook, the backend, 404. Matching
// scripts are used up in the order they were added: a 500 for one time and then a 200 for two
// gives 500, 200, 200, and after that the hook or backend is asked.
void FakeNetwork::serve(const HttpRequest& request, const Backend::Respond& respond)
{
    if (!online_)
        return respond({});
    for (Scripted& scripted : scripted_) {
        if (scripted.times > 0 && matches(request, scripted.method, scripted.path)) {
            --scripted.times;
            return respond(scripted.reply);
        }
    }
    if (const auto hook = intercept; hook && hook(request, respond))
        return;
    if (backend_)
        backend_->handle(request, respond);
    else
        respond({404, ""});
}

void FakeNetwork::request(HttpRequest request, std::function<void(const HttpReply&)> done)
{
    if (!request.url.ends_with("/probe"))
        requests.push_back(request);
    // Reply and timeout compete for the one handler, and the first to come takes it. With 10 ms
    // latency a prompt reply is back at 20 ms, so a timeout of 15 ms wins; one of 20 ms wins too,
    // because it was queued first.
    const auto finish =
        [this, pending = std::make_shared<decltype(done)>(std::move(done))](const HttpReply& reply) {
            if (*pending)
                loop_.post([done = std::exchange(*pending, {}), reply] { done(reply); });
        };
    timeline_.after(request.timeout, [finish] { finish({HttpReply::timedOut, ""}); });
    timeline_.after(latency, [this, request = std::move(request), finish] {
        serve(request, [this, finish, limit = request.maxBytes](HttpReply reply) {
            timeline_.after(latency, [this, finish, limit, reply = std::move(reply)] {
                // Being offline when the reply arrives loses it, and a body one byte over the
                // limit becomes an empty reply too.
                finish(online_ && reply.body.size() <= limit ? reply : HttpReply{});
            });
        });
    });
}

HttpReply FakeNetwork::requestBlocking(HttpRequest request)
{
    requests.push_back(request);
    // Only an answer given before serve returns is seen; otherwise the caller gets a default
    // reply. The shared result gives a late answer somewhere to write.
    const auto result = std::make_shared<HttpReply>();
    serve(request, [result](HttpReply reply) { *result = std::move(reply); });
    return *result;
}

std::unique_ptr<WebSocket> FakeNetwork::openSocket(const std::string& url, WebSocket::Listener listener)
{
    const auto connection =
        connections.emplace_back(std::make_shared<Connection>(*this, url, std::move(listener)));
    connection->towardsServer([this, connection] {
        if (!connection->isOpen())
            return;
        // Queued before the backend can send anything, and skipped if it refuses.
        const auto accepted = std::make_shared<bool>(false);
        connection->towardsGame([accepted](Connection& self) {
            // Even without latency this runs after the server's event has ended, so the flag has
            // its final value by then.
            if (const Callback handler = self.listener_.onOpen; *accepted) {
                self.state_ = WebSocket::State::Connected;
                if (handler)
                    handler();
            }
        });
        *accepted = online_ && (!backend_ || backend_->accept(connection));
        if (!*accepted)
            connection->close();
    });
    return std::make_unique<Connection::Socket>(connection);
}

} // namespace kelvaro::rig
