/*
 * Tests the channel client from signing to reconnection, with fake sockets and simulated time.
 * Connecting opens a socket, the accepted handshake leads to a signed subscription, and incoming
 * frames then go to the handler and to the observers. Closes are reported with a flag that tells
 * whether this side asked for them, and the handler decides whether to reconnect.
 */
#include "rules/events.h"
#include "services/services_fixture.h"

namespace kelvaro {
namespace {

// Acts as the client's handler and records what it is told in heard. Closes are noted separately
// through the observer, so tests can tell a requested close, true, from a lost connection, false.
struct Pusher : ServicesFixture, ChannelHandler {
    Pusher()
    {
        pusher.currentUserToken = "tok";
        pusher.behavior = this;
        pusher.observer.close.connect(screen,
                                      [this](const ChannelClose& close) { closes.push_back(close.asked); });
    }

    void CBConnected() override { heard.emplace_back("connected"); }
    void CBMessageReceived(const ChannelMessage& message) override { heard.push_back(message.key); }
    void CBClose(const ChannelClose&) override
    {
        // Off by default, so that a close stays final unless a test wants the handler to retry.
        if (reconnects)
            pusher.reconnect();
    }

    SubscribeRequest subscription() const
    {
        // The subscription has to be the first frame sent on the socket; at(0) throws if nothing
        // was sent.
        return decode<SubscribeRequest>(decodeFrame(socket().sent.at(0)).value().data).value();
    }

    void join()
    {
        pusher.connect();
        acceptSubscription();
    }

    PHPusher& pusher = services.PHManager;
    bool reconnects = false;
    std::vector<std::string> heard;
    std::vector<bool> closes;
};

TEST(Signatures, AreTheHexadecimalHmacSha256ThatOthersCompute)
{
    EXPECT_EQ(hmacSha256("Jefe", "what do ya want for nothing?"),
              "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
    EXPECT_EQ(hmacSha256("7ad3773142a6692b25b8", "1234.1234:private-foobar"),
              "58df8b0c36d6982b82c3ecf6b4662e34fe8c25bba48f5369f135bf843651c3a4");
    EXPECT_EQ(hmacSha256("", ""), "b613679a0814d9ec772f95d778c35fc5ff1697c493715653c6c712144292c5ad");
}

TEST_F(Pusher, SignsItsSubscriptionsAndSendsOnItsChannel)
{
    const Settings& settings = services.settings;
    const auto signature = [&](const std::string& text) {
        return settings.PUSHER_KEY + ":" + hmacSha256(settings.PUSHER_SECRET, text);
    };
    join();
    // Connecting again while joined must reuse the open connection.
    pusher.connect();
    EXPECT_EQ(fake.network.connections.size(), 1U);
    EXPECT_THAT(socket().url,
                testing::MatchesRegex("ws://host/app/[0-9a-f]{20}\\?client=.+&version=2.0&protocol=7"));
    EXPECT_THAT(subscription().channel, testing::MatchesRegex("presence-tok@[0-9]+@2.0.0"));
    // The signed text is the socket id 1.2, the channel and, for a presence channel, the user
    // data. The private duel channel below is signed without that last part.
    EXPECT_EQ(subscription().auth, signature("1.2:" + pusher.channel_name + R"(:{"user_id":"tok"})"));

    services.PHGameManager.connect({DuelId(7), "s"});
    acceptSubscription();
    services.PHGameManager.send(events::pauseApp, {"ada"});
    EXPECT_EQ(subscription().auth, signature("1.2:private-7@s"));
    EXPECT_EQ(socket().sent.back(),
              R"({"channel":"private-7@s","data":{"username":"ada"},"event":"client-pause_app"})");
}

TEST_F(Pusher, TellsTheHandlerFirstThenTheNewestObserverAndDropsWhatIsUnusable)
{
    // Registered oldest first, yet the newest is expected to hear each event first.
    for (const std::string name : {"older ", "newer "})
        pusher.observer.addObs(screen, events::userInfo, [this, name](const UserProfile& profile) {
            heard.push_back(name + std::to_string(profile.id));
        });
    join();
    // The data may be a JSON string or a plain object, and both ids get through. The nonsense and
    // the pong reach nobody. Of the two USER_INFO frames without an id, one is told to the handler
    // and neither to an observer.
    for (const char* frame :
         {R"({"event": "USER_INFO", "data": "{\"id\": 1}"})", "nonsense", R"({"event": "USER_INFO"})",
          R"({"event": "pusher:pong", "data": "{}"})", R"({"event": "USER_INFO", "data": "{}"})",
          R"({"event": "USER_INFO", "data": {"id": 2}})"})
        socket().deliver(frame);
    settle();
    EXPECT_THAT(heard, ElementsAre("connected", "USER_INFO", "newer 1", "older 1", "USER_INFO", "USER_INFO",
                                   "newer 2", "older 2"));
}

TEST_F(Pusher, RejoinsAChannelClosedAtMostTenSecondsAgo)
{
    const auto channelAfter = [this](std::chrono::seconds age, const std::string& saved) {
        pusher.disconnect();
        // The saved time has whole seconds. Moving to a full second first keeps an age of 10 s
        // exact; otherwise rounding down would push it past the limit.
        timeline.run(1s - timeline.elapsed() % 1s);
        services.store.setObjectForKey(
            keys::last_close, {std::chrono::floor<std::chrono::seconds>(timeline.now()) - age, saved});
        join();
        return pusher.channel_name;
    };
    EXPECT_EQ(channelAfter(10s, "old"), "old");
    EXPECT_THAT(channelAfter(11s, "old"), StartsWith("presence-tok@"));
    // Without a saved name there is nothing to rejoin, however recent the close.
    EXPECT_THAT(channelAfter(0s, ""), StartsWith("presence-tok@"));
}

TEST_F(Pusher, DisconnectingWhileConnectingClosesInsteadOfSubscribing)
{
    pusher.connect();
    pusher.disconnect();
    // The handshake completes only after the disconnect, and must not lead to a subscription or to
    // a connected call.
    acceptSubscription();
    EXPECT_THAT(socket().sent, IsEmpty());
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_THAT(closes, ElementsAre(true));
    EXPECT_EQ(pusher.getState(), PHPusher::State::Closed);
}

TEST_F(Pusher, ConnectingRightAfterADisconnectIsNotRefused)
{
    pusher.connect();
    pusher.disconnect();
    join();
    // The close of the abandoned attempt must not be taken for a close of the new one, so one
    // connection and one requested close are reported.
    EXPECT_THAT(heard, ElementsAre("connected"));
    EXPECT_THAT(closes, ElementsAre(true));

    // Closed from the other end, hence false in the list.
    socket().close();
    settle();
    EXPECT_THAT(closes, ElementsAre(true, false));
}

TEST_F(Pusher, ReconnectsAtOnceThenBacksOffToFiveSeconds)
{
    reconnects = true;
    join();
    const auto secondsToNextAttempt = [this] {
        const Millis start = timeline.elapsed();
        const std::size_t attempts = fake.network.connections.size();
        timeline.runUntil([&] { return fake.network.connections.size() > attempts; }, 1min);
        // Rounded down, so an attempt made within the first second counts as 0.
        return std::chrono::floor<std::chrono::seconds>(timeline.elapsed() - start).count();
    };
    fake.network.setOnline(false);
    // From one second the wait doubles to 2 and 4, and is then held at 5 where doubling would give
    // 8.
    for (const int expected : {0, 0, 1, 2, 4, 5, 5})
        EXPECT_EQ(secondsToNextAttempt(), expected);

    fake.network.setOnline(true);
    // A successful subscription resets the wait, so the next loss is retried at once.
    acceptSubscription();
    socket().close();
    EXPECT_EQ(secondsToNextAttempt(), 0);
}

TEST_F(Pusher, DisconnectingGivesUpAWaitingReconnectionAndReportsAClose)
{
    reconnects = true;
    fake.network.setOnline(false);
    pusher.connect();
    timeline.run(300ms);
    const std::size_t attempts = fake.network.connections.size();
    // Forgets the closes of the failed attempts, leaving just the one that disconnecting reports.
    closes.clear();

    // Otherwise the handler would answer the close reported by disconnect with a new attempt.
    reconnects = false;
    pusher.disconnect();
    // Far longer than the five-second limit, so a reconnection still pending would show up.
    timeline.run(1min);
    EXPECT_EQ(fake.network.connections.size(), attempts);
    EXPECT_THAT(closes, ElementsAre(true));
}

TEST_F(Pusher, AnUnansweredPingClosesTheConnection)
{
    join();
    pusher.resetPingCheck();
    timeline.run(61s);
    EXPECT_THAT(socket().sent.back(), HasSubstr("pusher:ping"));
    // The pong restarts the wait. The connection still stands 88 seconds later but is gone after
    // 90, because the ping sent in between got no answer.
    socket().deliver(R"({"event": "pusher:pong"})");
    timeline.run(88s);
    EXPECT_TRUE(pusher.isConnected());
    timeline.run(2s);
    EXPECT_EQ(closes.size(), 1U);
}

} // namespace
} // namespace kelvaro
