// A server core on a virtual clock, and players that talk to it as games do.
#pragma once

#include "loopback/folders.h"
#include "loopback/messages.h"
#include "rules/api_error.h"
#include "rules/random.h"
#include "rules/replies.h"
#include "rules/requests.h"
#include "server/core/core.h"

#include <gmock/gmock.h>

#include <deque>

namespace kelvaro::server {

using namespace std::chrono_literals;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

struct Response : HttpResponse {
    template <class Record>
    Record as() const
    {
        EXPECT_EQ(status / 100, 2) << body;
        return decode<Record>(body, Decoding::strict).value();
    }

    /// "204", "401 invalid_token" or "400 validation_failed username already taken".
    std::string outcome() const;
};

/// What the server has sent on one socket.
struct Inbox {
    SocketId id = 0;
    std::string publicId;
    std::string channel;
    std::vector<ChannelFrame> frames;
    bool closed = false;

    /// The names of the events that came, which are then forgotten.
    std::vector<std::string> take();
    int count(std::string_view event) const;

    /// Throws when none has come since the last `take`.
    template <class Data>
    Data last(ChannelEvent<Data> event) const
    {
        return decode<Data>(lastData(event.name), Decoding::strict).value();
    }

    const std::string& lastData(std::string_view event) const;
};

struct Player {
    std::string name;
    std::string token;
    UserId id = 0;
    Inbox* presence = nullptr;
    GameCreated game;
    Inbox* duel = nullptr;
};

class CoreTest : public ::testing::Test, private Host {
protected:
    CoreTest();
    ~CoreTest() override;

    /// Drops the core as a crash would; the next use starts another with the `settings` of that moment.
    void crash();
    Core& core();
    /// Lets time pass on both clocks.
    void advance(Duration time);
    /// Sets the date and time by `step`, either way, as an operator or a time service may; no time passes.
    void stepWallClock(Duration step) { now_ += step; }

    /// Waits for the reply, unless `start` is used.
    Response request(const std::string& method, const std::string& target, const std::string& token,
                     const std::string& body = "");
    Response request(const Player& player, const std::string& method, const std::string& target,
                     const std::string& body = "");
    std::shared_ptr<Response> start(const HttpRequest& request);
    void finishBackgroundWork();
    /// The first piece of background work and its completion.
    void runBackgroundJob();

    /// Writes wait, as on a disk that has stalled, until `releaseWrites`; otherwise each is run at once.
    void holdWrites();
    void releaseWrites();
    /// Reads off the core's thread are made at once, but their outcome waits, as behind a busy reader, until
    /// `releaseReads`; otherwise it comes at once too.
    void holdReads();
    void releaseReads();

    Inbox& open(const std::string& target = channelsTarget());
    Inbox& subscribe(const std::string& channel, const std::string& token = "");
    void say(const Inbox& socket, const std::string& text) { core().textReceived(socket.id, text); }
    void hangUp(Inbox& socket);

    /// Signed up but not connected.
    Player& signUp(const std::string& name);
    /// Connected, with nothing left in the inbox.
    Player& online(const std::string& name);
    void connect(Player& player);
    Response logIn(const std::string& name, const std::string& password);
    std::string socialToken(const std::string& name);
    SocialId link(const Player& player, const std::string& socialName);
    void befriend(Player& one, Player& other);

    UserProfile profileOf(const Player& player) { return core().profileOf(player.name).value(); }
    void edit(Player& player, const std::function<void(UserProfile&)>& change);

    Response search(const Player& player, const std::string& network = "high");
    Response challenge(const Player& from, const Player& to);
    /// Joins the duel that the player was last told of, and empties both inboxes.
    void join(Player& player);
    void startRandomDuel(Player& one, Player& other);
    void startFriendDuel(Player& one, Player& other);
    void answer(const Player& player, int index, int key, Duration time = 500ms);
    /// Rounds `first` to `last`, from 0, in which `winner` is right at once and `loser` wrong.
    void play(const Player& winner, const Player& loser, int first = 0, int last = questionsPerDuel - 1);
    void leaveChannel(Player& player) { hangUp(*player.duel); }

    Settings settings;
    std::string peer = "192.0.2.1";
    std::vector<Mail> mails;
    std::vector<std::string> logged; ///< Must be empty when the test ends.
    /// The events sent, "flush" where the core let them go and "write" where it asked for one, in order.
    std::vector<std::string> traffic;

private:
    Instant now() const override { return now_; }
    SteadyTime steadyNow() const override { return steadyNow_; }
    void wakeAt(SteadyTime when) override { wakeAt_ = when; }
    void runInBackground(std::function<void()> work, std::function<void()> done) override;
    void runWrite(std::function<void()> work, std::function<void()> done) override;
    void runRead(std::function<void()> work, std::function<void()> done) override;
    std::string secretBytes(std::size_t count) override;
    void sendMail(const Mail& mail) override { mails.push_back(mail); }
    void send(SocketId socket, std::string text) override;
    void flush() override { traffic.emplace_back("flush"); }
    void close(SocketId socket, int) override { inboxes_.at(socket).closed = true; }
    void log(std::string_view line) override { logged.emplace_back(line); }

    Instant now_{std::chrono::sys_days{std::chrono::year{2030} / 1 / 1}};
    SteadyTime steadyNow_{std::chrono::hours{100}};
    std::optional<SteadyTime> wakeAt_;
    Random secrets_{7};
    std::deque<std::function<void()>> background_;
    /// Writes that have been held back, each followed by its completion.
    std::optional<std::deque<std::function<void()>>> heldWrites_;
    std::optional<std::deque<std::function<void()>>> heldReads_;
    std::deque<Inbox> inboxes_;
    std::deque<Player> players_;
    std::unique_ptr<Core> core_;
};

/// A core whose database is a file, so that the writer, and the reads of presence subscriptions, have
/// connections of their own. It goes as in a crash when the test ends, before its folder does.
class FileCoreTest : public CoreTest {
protected:
    void SetUp() override { settings.databaseFile = folder.path() + "/db"; }
    void TearDown() override { crash(); }

    ScratchFolder folder;
};

/// Ada and Ben online, against a core on a file.
class TwoOnlineTest : public FileCoreTest {
protected:
    void SetUp() override
    {
        FileCoreTest::SetUp();
        ada = online("ada_lovelace");
        ben = online("ben_franklin");
    }

    Player ada;
    Player ben;
};

} // namespace kelvaro::server
