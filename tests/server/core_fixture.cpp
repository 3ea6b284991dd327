/*
 * Plays the host for a server core in the test's own thread: steady time moves in `advance`,
 * background work waits in a queue until a test runs it, and what the core sends lands in one
 * `Inbox` per socket. HTTP requests enter through `start` and socket text through `say`; `send`
 * checks and files each frame that comes back. The duel helpers build on these and need their
 * order: sign up, connect, search, join, then answer. Inboxes and players sit in deques that are
 * only appended to, so references and pointers to them stay valid for the whole test.
 */
#include "server/core_fixture.h"

#include "loopback/folders.h"

namespace kelvaro::server {
namespace {

// The function-local static loads the bank once per test process, on first use; later fixtures
// share it, which is why it is const.
std::shared_ptr<const QuestionBank> sharedBank()
{
    static const auto bank = loadQuestionBank(assetsFolder());
    return bank;
}

} // namespace

std::string Response::outcome() const
{
    std::string text = std::to_string(status);
    if (status / 100 == 2)
        return text;
    // A failed reply must carry a well-formed `ApiError`; `value()` throws on any other body, so a
    // malformed error cannot pass for an outcome.
    const ApiError error = decode<ApiError>(body, Decoding::strict).value();
    text += " " + error.code;
    // Of several field errors the first alone is shown, which keeps the text comparable to one
    // short literal.
    return error.errors.empty() ? text : text + " " + error.errors[0].field + " " + error.errors[0].message;
}

std::vector<std::string> Inbox::take()
{
    std::vector<std::string> names;
    // `std::exchange` empties the inbox before the loop starts, and its temporary result lives
    // until the loop ends.
    for (const ChannelFrame& frame : std::exchange(frames, {}))
        names.push_back(frame.event);
    return names;
}

int Inbox::count(std::string_view event) const
{
    return static_cast<int>(std::ranges::count(frames, event, &ChannelFrame::event));
}

const std::string& Inbox::lastData(std::string_view event) const
{
    // Searches from the newest frame back. The reference returned points into `frames`, so copy or
    // decode it before more frames come or `take` is called.
    const auto found = std::ranges::find(frames.rbegin(), frames.rend(), event, &ChannelFrame::event);
    if (found == frames.rend())
        throw std::runtime_error("no " + std::string(event) + " has come");
    return found->data;
}

CoreTest::CoreTest()
    : settings{.assetsFolder = assetsFolder(),
               .questions = sharedBank(),
               .socialStandIn = true,
               .hashCost = HashCost::Minimum}
{
}

// A test that provokes a log line must take it out of `logged` itself, or it fails here.
CoreTest::~CoreTest()
{
    EXPECT_THAT(logged, IsEmpty());
}

// Queued and held callbacks are dropped unrun, and before the core they may refer to. The wake-up
// goes too, so that `advance` doesn't wake a new core on the old one's behalf. Clocks, settings,
// inboxes and players survive.
void CoreTest::crash()
{
    background_.clear();
    heldWrites_.reset();
    heldReads_.reset();
    wakeAt_.reset();
    core_.reset();
}

Core& CoreTest::core()
{
    // Created on first use, so that a `SetUp` can still change `settings`. The cast is made here
    // because `Host` is a private base, which `make_unique` could not convert to.
    if (!core_)
        core_ = std::make_unique<Core>(settings, static_cast<Host&>(*this));
    return *core_;
}

void CoreTest::advance(Duration time)
{
    const SteadyTime end = steadyNow_ + time;
    // Stops at each wake-up on the way, including one due exactly at `end`. With a wake-up in 4 s,
    // `advance(6s)` moves 4 s, wakes the core, then moves the last 2 s.
    while (wakeAt_ && *wakeAt_ <= end) {
        // The wake-up is cleared before `wake`, which may set the next one. One that is already
        // overdue counts as now, so the steady clock never runs backwards.
        const SteadyTime woken = std::max(*std::exchange(wakeAt_, std::nullopt), steadyNow_);
        // The wall clock moves by the same difference and is not set to a value, which preserves
        // any `stepWallClock`.
        now_ += woken - steadyNow_;
        steadyNow_ = woken;
        core().wake();
    }
    now_ += end - steadyNow_;
    steadyNow_ = end;
}

Response CoreTest::request(const std::string& method, const std::string& target, const std::string& token,
                           const std::string& body)
{
    const auto response = start({method, target, token.empty() ? "" : "Token " + token, body, peer});
    finishBackgroundWork();
    // If the core has not replied even after the background work, the status is still 0.
    return *response;
}

Response CoreTest::request(const Player& player, const std::string& method, const std::string& target,
                           const std::string& body)
{
    return request(method, target, player.token, body);
}

std::shared_ptr<Response> CoreTest::start(const HttpRequest& request)
{
    // The callback shares ownership, so a reply may arrive after the caller has let go. Status 0
    // marks a reply that is still awaited.
    auto response = std::make_shared<Response>(Response{{.status = 0}});
    core().handleRequest(request, [response](HttpResponse reply) {
        EXPECT_EQ(response->status, 0) << "a second reply";
        if (reply.sharedBody)
            reply.body = *reply.sharedBody;
        *response = {std::move(reply)};
    });
    return response;
}

void CoreTest::finishBackgroundWork()
{
    // Each entry is popped after it has run; work it queues goes to the back and is run in the
    // same loop.
    for (; !background_.empty(); background_.pop_front())
        background_.front()();
}

void CoreTest::runBackgroundJob()
{
    // `runInBackground` queues work and completion as neighbours, so two entries make one job,
    // provided that the queue starts at the beginning of a pair.
    for (int part = 0; part < 2 && !background_.empty(); ++part) {
        const std::function<void()> next = std::move(background_.front());
        background_.pop_front();
        next();
    }
}

Inbox& CoreTest::open(const std::string& target)
{
    // The id is the inbox's index, which `send` and `close` rely on. The inbox must exist before
    // `socketOpened`, as the core may send during that call.
    Inbox& inbox = inboxes_.emplace_back(Inbox{.id = inboxes_.size()});
    core().socketOpened(inbox.id, target);
    if (inbox.count(events::connectionEstablished.name) > 0)
        inbox.publicId = inbox.last(events::connectionEstablished).socket_id;
    return inbox;
}

Inbox& CoreTest::subscribe(const std::string& channel, const std::string& token)
{
    Inbox& inbox = open();
    inbox.take();
    // Set before subscribing, since `send` compares the channel of each frame with it.
    inbox.channel = channel;
    say(inbox, subscribeFrame(inbox.publicId, channel, token));
    return inbox;
}

void CoreTest::hangUp(Inbox& socket)
{
    // Marked first, so that a frame sent while the core handles the closing already fails in
    // `send`.
    socket.closed = true;
    core().socketClosed(socket.id);
}

Player& CoreTest::signUp(const std::string& name)
{
    // Each player has an address of their own, as far as sign-ups go.
    const std::size_t number = players_.size();
    // Player number 260, for example, gets 198.18.1.10.
    const std::string address = "198.18." + std::to_string(number / 250) + "." + std::to_string(number % 250);
    const auto reply = start({"POST", "/users", "", signUpBody(name), address});
    finishBackgroundWork();
    const std::string token = reply->as<SessionReply>().token;
    return players_.emplace_back(Player{name, token, core().profileOf(name).value().id});
}

Player& CoreTest::online(const std::string& name)
{
    Player& player = signUp(name);
    connect(player);
    player.presence->take();
    return player;
}

void CoreTest::connect(Player& player)
{
    // A second call moves the player to a new inbox; the earlier socket is not closed here.
    player.presence = &subscribe(presenceName(player.token), player.token);
}

Response CoreTest::logIn(const std::string& name, const std::string& password)
{
    return request("POST", "/sessions", "", encode(LoginRequest{name, password}));
}

std::string CoreTest::socialToken(const std::string& name)
{
    using Fields = std::map<std::string, std::string>;
    return request("POST", "/social/login", "", encode(Fields{{"name", name}}))
        .as<Fields>()
        .at("access_token");
}

SocialId CoreTest::link(const Player& player, const std::string& socialName)
{
    const std::string body = encode(LinkFacebookRequest{socialToken(socialName)});
    return request(player, "PUT", "/users/me/facebook", body).as<UserProfile>().facebookId.value();
}

void CoreTest::befriend(Player& one, Player& other)
{
    // `as` is called for its checks: it fails the test when the request was refused.
    request(one, "POST", "/friends", encode(AddFriendRequest{.friends = {other.name}})).as<FriendsReply>();
    if (other.presence != nullptr)
        other.presence->take();
}

void CoreTest::edit(Player& player, const std::function<void(UserProfile&)>& change)
{
    core().editProfile(player.name, change);
    if (player.presence != nullptr)
        player.presence->take();
}

Response CoreTest::search(const Player& player, const std::string& network)
{
    return request(player, "POST", "/matchmaking", R"({"network":")" + network + R"("})");
}

Response CoreTest::challenge(const Player& from, const Player& to)
{
    return request(from, "POST", "/matchmaking/users/" + std::to_string(to.id));
}

void CoreTest::join(Player& player)
{
    player.game = player.presence->last(events::gameCreated);
    player.presence->take();
    player.duel = &subscribe(DuelChannel{player.game.id, player.game.secret}.name());
    // Expects the confirmation and nothing else, so a player whose opponent has already answered
    // cannot join through here.
    EXPECT_THAT(player.duel->take(), ElementsAre(events::subscriptionSucceeded.name));
}

void CoreTest::startRandomDuel(Player& one, Player& other)
{
    search(one);
    search(other);
    advance(1s);
    join(one);
    join(other);
}

void CoreTest::startFriendDuel(Player& one, Player& other)
{
    challenge(one, other);
    challenge(other, one);
    join(one);
    join(other);
}

void CoreTest::answer(const Player& player, int index, int key, Duration time)
{
    say(*player.duel,
        clientFrame(events::gameAnswer, player.duel->channel, {key, time, index, player.game.id, player.id}));
}

void CoreTest::play(const Player& winner, const Player& loser, int first, int last)
{
    for (int index = first; index <= last; ++index) {
        // Six seconds before each round make 36 s for a full duel of six.
        advance(6s);
        answer(winner, index, rightAnswer);
        answer(loser, index, rightAnswer + 1);
    }
}

void CoreTest::runInBackground(std::function<void()> work, std::function<void()> done)
{
    background_.push_back(std::move(work));
    background_.push_back(std::move(done));
}

void CoreTest::runWrite(std::function<void()> work, std::function<void()> done)
{
    // Noted when the write is asked for, even if it is then held back.
    traffic.emplace_back("write");
    if (!heldWrites_) {
        work();
        return done();
    }
    heldWrites_->push_back(std::move(work));
    heldWrites_->push_back(std::move(done));
}

void CoreTest::runRead(std::function<void()> work, std::function<void()> done)
{
    // The work sees the data as of now; with reads held, just its completion comes late.
    work();
    if (!heldReads_)
        return done();
    heldReads_->push_back(std::move(done));
}

void CoreTest::holdReads()
{
    heldReads_.emplace();
}

void CoreTest::releaseReads()
{
    // The hold is lifted before the first callback runs, so reads that callbacks start complete at
    // once. Without a hold this does nothing.
    for (auto held = std::exchange(heldReads_, std::nullopt); held && !held->empty(); held->pop_front())
        held->front()();
}

void CoreTest::holdWrites()
{
    // Starts with an empty queue, so a second call before `releaseWrites` would discard what is
    // waiting.
    heldWrites_.emplace();
}

void CoreTest::releaseWrites()
{
    // Runs each write followed by its completion, in the order asked for. A write requested
    // meanwhile runs at once, ahead of those still in `held`.
    for (auto held = std::exchange(heldWrites_, std::nullopt); held && !held->empty(); held->pop_front())
        held->front()();
}

std::string CoreTest::secretBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(secrets_.next());
    return bytes;
}

// What holds for every frame is checked here, and so in every test.
void CoreTest::send(SocketId socket, std::string text)
{
    // `at` throws for a socket that was never opened, and `value` below for text that is no frame.
    Inbox& inbox = inboxes_.at(socket);
    const ChannelFrame frame = decodeFrame(text).value();
    EXPECT_FALSE(inbox.closed) << text;
    // The payload must be a string that itself holds a JSON object, not a nested object.
    EXPECT_THAT(text, HasSubstr(R"("data":"{)"));
    // Frames of the protocol itself are exempt from the channel check; the game's own events must
    // name the channel this socket subscribed to.
    if (!frame.event.starts_with("pusher:")) {
        EXPECT_EQ(frame.channel, inbox.channel) << text;
    }
    traffic.push_back(frame.event);
    inbox.frames.push_back(frame);
}

} // namespace kelvaro::server
