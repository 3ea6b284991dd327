// The game's channel client against soketi, a general-purpose server of the same protocol, which sends none
// of our own events and checks signatures by the protocol alone.
#include "desktop/desktop_test.h"
#include "desktop/device/qt_network.h"
#include "rig/device/fake_device.h"
#include "rig/device/timeline.h"
#include "rules/events.h"
#include "rules/random.h"
#include "services/pusher.h"
#include "services/settings.h"
#include "services/store.h"

#include <QProcess>
#include <QTcpServer>
#include <gmock/gmock.h>

namespace kelvaro::desktop {
namespace {

// Key and secret go to both sides, to soketi through its environment and to the client through the
// settings. Signatures match only while the two agree.
constexpr std::string_view appKey = "5e610e1baccbb55d9809";
constexpr std::string_view appSecret = "peer-secret-3b9d";

/// A port that nothing listened on a moment ago.
std::uint16_t freePort()
{
    // Listening without naming a port lets the system choose one. The probe closes when it goes
    // out of scope, which frees the port for soketi to bind.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

/// Records what a connection's default handler hears.
struct Heard final : ChannelHandler {
    void CBConnected() override { subscribed = true; }
    void CBMessageReceived(const ChannelMessage& message) override { messages.push_back(message); }
    void CBClose(const ChannelClose& /*close*/) override { ++closes; }
    void CBError() override { ++errors; }

    // Set by a subscription and never cleared by a close, so a test that reconnects has to reset
    // it before waiting on it again.
    bool subscribed = false;
    int closes = 0;
    int errors = 0;
    std::vector<ChannelMessage> messages;
};

class Soketi : public DesktopTest {
protected:
    void SetUp() override
    {
        const std::uint16_t port = freePort();
        // Starts from the system's environment, so that node is still found through the path, and
        // adds soketi's own variables to it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : std::initializer_list<std::pair<const char*, std::string>>{
                 {"SOKETI_HOST", "127.0.0.1"},
                 {"SOKETI_PORT", std::to_string(port)},
                 {"SOKETI_METRICS_HOST", "127.0.0.1"},
                 {"SOKETI_METRICS_SERVER_PORT", std::to_string(freePort())},
                 {"SOKETI_DEFAULT_APP_ID", "kelvaro"},
                 {"SOKETI_DEFAULT_APP_KEY", std::string(appKey)},
                 {"SOKETI_DEFAULT_APP_SECRET", std::string(appSecret)},
                 {"SOKETI_DEFAULT_APP_ENABLE_CLIENT_MESSAGES", "true"}})
            environment.insert(name, QString::fromStdString(value));
        soketi.setProcessEnvironment(environment);
        // With the channels merged, readAll() also picks up what node writes to its error output,
        // and a failed start can be explained.
        soketi.setProcessChannelMode(QProcess::MergedChannels);
        soketi.start("node", {KELVARO_NODE_MODULES "/@soketi/soketi/bin/server.js", "start"});
        ASSERT_TRUE(soketi.waitForStarted(10'000)) << "node: " << soketi.errorString().toStdString();
        // Stops on the ready message or on the end of the process, so a soketi that dies at once
        // does not cost the full minute. The assertion after it tells the two cases apart and
        // prints the output.
        ASSERT_TRUE(eventually(
            [&] {
                // Output arrives in pieces that may split the message, hence the search through
                // everything said so far.
                said += soketi.readAll().toStdString();
                return said.find("Server is up and running") != std::string::npos ||
                       soketi.state() == QProcess::NotRunning;
            },
            60s));
        ASSERT_THAT(said, testing::HasSubstr("Server is up and running"));
        // The clients already exist by now, built on this same settings object; the address and
        // keys have to be in place before the first connect().
        settings.channelsUrl = "ws://127.0.0.1:" + std::to_string(port);
        settings.PUSHER_KEY = appKey;
        settings.PUSHER_SECRET = appSecret;
    }

    void TearDown() override
    {
        // Clients are closed while soketi still runs, so that they end by their own disconnect and
        // not by losing the server.
        for (PHPusher* pusher : {&ada, &ben})
            pusher->disconnect();
        // An expectation and not an assertion: an assertion would return here and leave soketi
        // running.
        EXPECT_TRUE(eventually([&] { return !ada.isUpOrComing() && !ben.isUpOrComing(); }, 5s));
        soketi.terminate();
        // terminate() only asks. After ten seconds without an exit the process is killed, and
        // waited for, so that the QProcess is not destroyed with its child still alive.
        if (!soketi.waitForFinished(10'000)) {
            soketi.kill();
            soketi.waitForFinished();
        }
    }

    /// Joins the duel's channel and waits for the subscription to succeed.
    void join(PHPusher& pusher, Heard& heard)
    {
        // The handler is set before connecting, or a quick subscription could pass unheard. Both
        // players use the same duel id and secret and so meet on one channel.
        pusher.behavior = &heard;
        pusher.connect(DuelChannel{DuelId(7), "s3cr3t"});
        ASSERT_TRUE(eventually([&] { return heard.subscribed; }, 15s))
            << "no subscription; soketi said:\n"
            << said << soketi.readAll().toStdString();
    }

    QProcess soketi;
    std::string said;

    QtNetwork network{post};
    rig::Timeline timeline;
    rig::FakeDevice fakes{timeline};
    // The network is Qt's, and clock, loop and files come from the base fixture; the other
    // services are fakes, as the channel client is what is tested here. The members it refers to
    // are declared above it and so outlive it.
    Device device{{},
                  clock,
                  loop,
                  files,
                  network,
                  fakes.audio,
                  fakes.graphics,
                  fakes.native,
                  fakes.social,
                  fakes.adverts,
                  fakes.analytics,
                  fakes.notifications,
                  {}};
    Settings settings;
    NSUserDefault store{files};
    // A fixed seed keeps runs repeatable.
    Random random{1};
    PHPusher ada{device, settings, store, random};
    PHPusher ben{device, settings, store, random};
    Heard adaHeard;
    Heard benHeard;
};

TEST_F(Soketi, SignedSubscriptionsAndAClientEventGoThrough)
{
    // A presence channel: the signature covers the channel data exactly as the peer reads it.
    ada.currentUserToken = "tok";
    ada.behavior = &adaHeard;
    ada.connect();
    ASSERT_TRUE(eventually([&] { return adaHeard.subscribed; }, 15s))
        << said << soketi.readAll().toStdString();
    // The first close has to be heard before the same client joins the duel's channel. The flag is
    // then reset, since join() would otherwise take the old subscription for the new one.
    ada.disconnect();
    ASSERT_TRUE(eventually([&] { return adaHeard.closes == 1; }, 5s));
    adaHeard.subscribed = false;

    join(ada, adaHeard);
    join(ben, benHeard);
    // The peer must take our ping as the protocol's and keep the socket.
    ada.sendPing();

    const GameAnswer sent{.answer = 2, .time = 3450ms, .index = 0, .gameId = DuelId(7), .userId = 11};
    // Soketi relays a client event to the channel's other subscribers, and only because client
    // messages are enabled in its environment. So it is Ben's handler that is searched.
    ada.send(events::gameAnswer, sent);
    std::optional<GameAnswer> received;
    ASSERT_TRUE(eventually(
        [&] {
            // Each pass goes through all messages again, as others may come before the answer.
            // Once one has decoded as an answer it is kept, and later ones do not replace it.
            for (const ChannelMessage& message : benHeard.messages)
                received = received ? received : message.as(events::gameAnswer);
            return received.has_value();
        },
        15s));
    EXPECT_EQ(std::tie(received->answer, received->time, received->index, received->userId),
              std::tie(sent.answer, sent.time, sent.index, sent.userId));
    // Also covers the ping sent earlier: had soketi refused it, Ada would show an error or a lost
    // connection by now.
    EXPECT_TRUE(ada.isConnected() && ben.isConnected());
    EXPECT_EQ(adaHeard.errors + benHeard.errors, 0);
}

} // namespace
} // namespace kelvaro::desktop
