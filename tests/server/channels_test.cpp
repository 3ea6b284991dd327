/*
 * Exercises the server's sockets: signatures, subscriptions, pings, refusals, states told to
 * friends, client events and the limit on frames per second. The tests mostly compare the names
 * and order of the frames in an inbox, and empty it with take() where earlier frames would
 * disturb. Those on FileCoreTest stretch out a subscription: holdReads() keeps its read from
 * ending, something else happens, and releaseReads() lets it finish. They then check that sockets,
 * friends and stored profile agree.
 */
#include "rules/text.h"
#include "server/core/support/secrets.h"
#include "server/core_fixture.h"

namespace kelvaro::server {
namespace {

using Channels = CoreTest;
/// Where subscriptions are read on a connection of their own.
using ChannelsOnFile = FileCoreTest;
using ::testing::ElementsAreArray;

constexpr std::string_view subscribed = events::subscriptionSucceeded.name;

// The key is taken in once; each signature must still be that of its own text alone.
TEST(Signatures, AreThoseOfHmacSha256UnderTheKey)
{
    // At 131 bytes this key is longer than the 64-byte block of SHA-256, so HMAC hashes it first,
    // whereas the four bytes of the other key are only padded. The table below holds views, so the
    // string has to outlive it.
    const std::string longKey(131, '\xAA');
    const std::array<std::array<std::string_view, 3>, 2> known{{
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {longKey, "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    }};
    for (const auto& [key, text, signature] : known) {
        const Signer signer(key);
        EXPECT_EQ(signer.sign(text), signature);
        // Signing the same text again, and then a longer one, shows that a signature leaves
        // nothing behind in the Signer that would change the next.
        EXPECT_EQ(signer.sign(text), signature);
        EXPECT_EQ(sign(key, text), signature);
        EXPECT_NE(signer.sign(std::string(text) + "."), signature);
    }
}

TEST_F(Channels, GreetsAndAnswersPings)
{
    Inbox& socket = open();
    EXPECT_EQ(socket.last(events::connectionEstablished).activity_timeout, 120s);
    // The data is an empty string here, an empty object in other tests and absent in the flood
    // test; a pong is due for each form.
    say(socket, R"({"event":"pusher:ping","data":""})");
    EXPECT_THAT(socket.take(), ElementsAre("pusher:connection_established", "pusher:pong"));
}

/// Ada, whose friend Ben is online, subscribes on a core over a file while reads are held, and pings at once.
class HeldSubscription : public FileCoreTest {
protected:
    // Ben has to be online before holdReads(), or his own subscription would be held too. Emptying
    // his inbox leaves only what Ada's subscription brings him. The ping is sent last, so that it
    // arrives while her read is still held.
    void SetUp() override
    {
        FileCoreTest::SetUp();
        ada = &signUp("ada_lovelace");
        ben = &online("ben_franklin");
        befriend(*ada, *ben);
        ben->presence->take();
        holdReads();
        socket = &subscribe(presenceName(ada->token), ada->token);
        say(*socket, R"({"event":"pusher:ping","data":{}})");
    }

    // Set by SetUp() to objects that the helpers return by reference; nothing here owns or frees
    // them.
    Player* ada = nullptr;
    Player* ben = nullptr;
    Inbox* socket = nullptr;
};

// A presence subscription is read off the core's thread. What the socket says meanwhile waits for it, and a
// write that ends meanwhile is in the profile, though the read came before it.
TEST_F(HeldSubscription, TheSocketWaitsAndNoWriteIsMissed)
{
    edit(*ada, [](UserProfile& profile) { profile.city = "Oslo"; });
    // While the read is held neither side hears anything: Ada's socket gets no confirmation and no
    // pong, and Ben no change of her state.
    EXPECT_THAT(socket->take(), IsEmpty());
    EXPECT_THAT(ben->presence->take(), IsEmpty());

    releaseReads();
    // last() leaves the frames in place, while take() removes them, so the city has to be read
    // first.
    EXPECT_EQ(socket->last(events::userInfo).city, "Oslo");
    EXPECT_THAT(socket->take(), ElementsAre(subscribed, "USER_INFO", "pusher:pong"));
    EXPECT_THAT(ben->presence->take(), ElementsAre("client_state_changed"));
}

// A socket that goes while its subscription is read is sent nothing, and its player never comes online.
TEST_F(HeldSubscription, ASocketGoneMeanwhileIsLetBe)
{
    hangUp(*socket);
    releaseReads();
    EXPECT_THAT(socket->take(), IsEmpty());
    EXPECT_THAT(ben->presence->take(), IsEmpty());
    // Ada is Ben's only friend, so she is the first entry.
    EXPECT_EQ(profileOf(*ben).friends.at(0).state, PresenceState::offline);
}

/// What the socket was last told of that player's state, by the profiles and the changes that came, in order.
PresenceState toldStateOf(const Inbox& socket, UserId player)
{
    // A player whom no frame mentions counts as offline. Later frames win: a profile that says
    // available, followed by a change to offline, gives offline. A profile that does not list the
    // player leaves the state as it was.
    PresenceState state = PresenceState::offline;
    for (const ChannelFrame& frame : socket.frames) {
        if (frame.event == events::userInfo.name) {
            const UserProfile profile = decode<UserProfile>(frame.data).value();
            for (const FriendRecord& friendRecord : profile.friends) {
                if (friendRecord.id == player)
                    state = friendRecord.state;
            }
        } else if (frame.event == events::clientStateChanged.name) {
            if (const auto change = decode<FriendStateChange>(frame.data).value(); change.id == player)
                state = change.state;
        }
    }
    return state;
}

// Whatever happens while a subscription is read, the player, the friends and the server tell one story once
// it is done: what the socket is sent and in which order, who is online, and the profile as the server has
// it.
TEST_F(ChannelsOnFile, WhateverHappensWhileASubscriptionIsReadAllTellOneStoryAfter)
{
    const std::string ping = R"({"event":"pusher:ping","data":{}})";
    // The lambdas in the cases capture these variables by reference. The table is thus built once,
    // while each round points them at its own players and socket; until the loop has set them they
    // are null, and no lambda may run.
    Player* ada = nullptr;
    Player* ben = nullptr;
    Player* cleo = nullptr;
    Player* dan = nullptr;
    Inbox* socket = nullptr;
    std::shared_ptr<Response> added;
    // "before" runs ahead of the subscription and "meanwhile" while its read is held. "told" is
    // the full list of event names on the socket, in order, and "online" says whether Ben must see
    // Ada as anything but offline afterwards.
    struct Case {
        std::string what;
        std::function<void()> before;
        std::function<void()> meanwhile;
        std::vector<std::string> told;
        bool online;
    };
    const auto nothing = [] {};
    // The next life is due in 10 s, so the two cases that use this fall on either side of it: 5 s
    // is too short and 20 s is enough. Either way one profile is sent, and it must equal the
    // stored one.
    const auto lifeSoon = [&] {
        edit(*ada, [](UserProfile& profile) {
            profile.nbLives = 1;
            profile.nextLifeIn = 10s;
        });
    };
    // The frames past the second's share are refused as they come; the others wait for the subscription.
    std::vector<std::string> flooded(6, "pusher:error");
    // A second allows 20 frames and the subscription itself is one of them. Of the 25 pings, 19
    // are therefore kept and answered later, and 6 are refused. The errors stand first because a
    // refusal does not wait for the read.
    flooded.insert(flooded.end(), {std::string(subscribed), "USER_INFO"});
    flooded.insert(flooded.end(), 19, "pusher:pong");
    const std::vector<Case> cases{
        {"nothing", nothing, nothing, {std::string(subscribed), "USER_INFO"}, true},
        {"a ping",
         nothing,
         [&] { say(*socket, ping); },
         {std::string(subscribed), "USER_INFO", "pusher:pong"},
         true},
        {"the same subscription again",
         nothing,
         [&] { say(*socket, subscribeFrame(socket->publicId, socket->channel, ada->token)); },
         {std::string(subscribed), "USER_INFO", std::string(subscribed), "USER_INFO"},
         true},
        {"an unsubscription",
         nothing,
         [&] {
             // The request to unsubscribe waits its turn, so the confirmation and the profile
             // still arrive before Ada goes offline.
             say(*socket, R"({"event":"pusher:unsubscribe","data":{"channel":")" + socket->channel + "\"}}");
         },
         {std::string(subscribed), "USER_INFO"},
         false},
        {"a client event",
         nothing,
         [&] {
             say(*socket, R"({"event":"client-pause_app","channel":")" + socket->channel + R"(","data":{}})");
         },
         {std::string(subscribed), "USER_INFO", "pusher:error"},
         true},
        {"a sign-out",
         nothing,
         [&] { EXPECT_EQ(request(*ada, "DELETE", "/devices/d").status, 204); },
         {std::string(subscribed), "client_disconnected"},
         false},
        {"another sign-in",
         nothing,
         [&] { logIn(ada->name, testPassword); },
         {std::string(subscribed), "client_disconnected"},
         false},
        // Her read is held behind Ada's, so she comes online once Ada is.
        {"a friend coming online",
         nothing,
         [&] { connect(*cleo); },
         {std::string(subscribed), "USER_INFO", "client_state_changed"},
         true},
        {"a friend going offline",
         nothing,
         [&] { hangUp(*ben->presence); },
         {std::string(subscribed), "USER_INFO"},
         true},
        {"a new friend",
         nothing,
         [&] { befriend(*dan, *ada); },
         {std::string(subscribed), "USER_INFO"},
         true},
        {"a challenge",
         nothing,
         [&] { challenge(*ben, *ada); },
         {std::string(subscribed), "USER_INFO", "game_request"},
         true},
        {"the other socket online",
         [&] { connect(*ada); },
         nothing,
         {std::string(subscribed), "USER_INFO"},
         true},
        {"a flood", nothing,
         [&] {
             for (int count = 0; count < 25; ++count)
                 say(*socket, ping);
         },
         flooded, true},
        {"time short of a life",
         lifeSoon,
         [&] { advance(5s); },
         {std::string(subscribed), "USER_INFO"},
         true},
        {"a life coming back", lifeSoon, [&] { advance(20s); }, {std::string(subscribed), "USER_INFO"}, true},
        {"a write that ends after the read",
         [&] {
             // Writes are held before Dan's request starts, so his new friendship is still
             // unwritten when Ada's subscription begins to read.
             holdWrites();
             added = start({"POST", "/friends", "Token " + dan->token,
                            encode(AddFriendRequest{.friends = {ada->name}}), peer});
         },
         [&] {
             // The order makes the case: the read is let go first and the write second. Background
             // work must then be finished before the reply in "added" can be decoded.
             releaseReads();
             releaseWrites();
             finishBackgroundWork();
             // Dan is told of his new friend by the reply.
             const FriendRecord told = added->as<FriendsReply>().data.at(0);
             // The state from the reply is put into Dan's inbox by hand, because toldStateOf()
             // looks at frames alone and would otherwise report Ada as offline to him.
             dan->presence->frames.push_back({std::string(events::clientStateChanged.name), "",
                                              encode(FriendStateChange{told.id, told.state})});
         },
         {std::string(subscribed), "USER_INFO", "USER_INFO", "client_state_changed"},
         true},
        {"the socket's expiry", nothing, [&] { advance(30s); }, {}, false},
    };
    for (std::size_t index = 0; index < cases.size(); ++index) {
        const Case& test = cases[index];
        SCOPED_TRACE(test.what);
        crash();
        // A database of its own for each round lets the same names sign up again without
        // friendships or sessions from the round before.
        settings.databaseFile = folder.path() + "/db" + std::to_string(index);
        ada = &signUp("ada_lovelace");
        ben = &online("ben_franklin");
        cleo = &signUp("cleopatra");
        dan = &online("daniel_boone");
        befriend(*ada, *ben);
        befriend(*ada, *cleo);
        // Nothing is lost for toldStateOf() by emptying these: Ada is still offline, which is also
        // the state it starts from.
        ben->presence->take();
        dan->presence->take();
        // Must come before holdReads(): in the case of the other socket it connects Ada, and that
        // subscription has to be complete by the time the second one is held.
        test.before();
        holdReads();
        socket = &subscribe(presenceName(ada->token), ada->token);
        test.meanwhile();
        // In the case of the late write the reads have already been released by then, and this
        // call has nothing left to let go.
        releaseReads();

        // The names are copied and the frames left in the inbox, since the checks below read the
        // same frames again.
        std::vector<std::string> names;
        for (const ChannelFrame& frame : socket->frames)
            names.push_back(frame.event);
        EXPECT_THAT(names, ElementsAreArray(test.told));
        // A player missing from the friends counts as offline, as in toldStateOf(). That lets the
        // two be compared for Dan too, who is no friend of Ada's in most cases.
        const auto stateIn = [](const UserProfile& profile, UserId player) {
            for (const FriendRecord& friendRecord : profile.friends) {
                if (friendRecord.id == player)
                    return friendRecord.state;
            }
            return PresenceState::offline;
        };
        EXPECT_EQ(stateIn(profileOf(*ben), ada->id) != PresenceState::offline, test.online);
        for (const Player* player : {ben, cleo, dan}) {
            // Someone without an open presence socket can't have been told anything: Cleo where
            // she never connects, Ben where he hangs up.
            if (player->presence != nullptr && !player->presence->closed) {
                EXPECT_EQ(toldStateOf(*player->presence, ada->id), stateIn(profileOf(*player), ada->id))
                    << player->name;
            }
        }
        const UserProfile stored = profileOf(*ada);
        // Ada may have two sockets, the one under test and the one that connect() gave her, and
        // both must match the server. One that was sent no profile, as when the socket expires, is
        // passed over.
        for (const Inbox* own : {socket, ada->presence}) {
            if (own == nullptr || own->count(events::userInfo.name) == 0)
                continue;
            // States may change after the last profile was sent, so they are brought up to date
            // from the frames before comparing. When Cleo comes online after Ada, the profile
            // still has her offline and the later client_state_changed corrects it. Every other
            // encoded field must match as it was sent.
            UserProfile sent = own->last(events::userInfo);
            for (FriendRecord& friendRecord : sent.friends)
                friendRecord.state = toldStateOf(*own, friendRecord.id);
            EXPECT_EQ(encode(sent), encode(stored)) << own->id;
        }
    }
}

// A session is alive for a subscription read off the core's thread as it is for the server's requests when
// the subscription is done: one that idles out meanwhile has ended, and one that had ended lives again where
// the clock is set back meanwhile.
TEST_F(ChannelsOnFile, ASessionIsAsAliveAsWhenItsSubscriptionIsDone)
{
    // The moments below are measured from the end of this lifetime, so it has to equal the
    // server's own, or the cases one millisecond apart would miss the edge.
    constexpr Duration idleLifetime = 24h * 30;
    // How long before the session's end the subscription comes, and how long its read then takes; where that
    // is less than nothing, the clock is set back by as much while it is read.
    const std::vector<std::pair<Duration, Duration>> moments{
        {10s, 0s}, {10s, 5s},    {10s, 10s - 1ms}, {10s, 10s}, {10s, 10s + 1ms}, {10s, 25s},   {1ms, 1ms},
        {1ms, 0s}, {10s, -1min}, {-5s, -1s},       {-5s, -5s}, {-5s, -5s - 1ms}, {-5s, -1min}, {-1ms, 0s},
    };
    int player = 0;
    for (const auto& [early, late] : moments) {
        SCOPED_TRACE(testing::Message() << early.count() << "ms early, " << late.count() << "ms late");
        const Player& idler = signUp("idle_player_" + std::to_string(++player));
        // A negative "early" goes past the end: with -5s the session has already been over for 5 s
        // when the subscription comes.
        advance(idleLifetime - early);
        holdReads();
        Inbox& socket = subscribe(presenceName(idler.token), idler.token);
        // A negative "late" sets the clock back through stepWallClock(); zero and above let time
        // pass through advance().
        if (late < 0s)
            stepWallClock(late);
        else
            advance(late);
        releaseReads();
        // The read ends at lifetime - early + late, which is before the session's end exactly when
        // late < early. With 10s and 10s - 1ms there is 1 ms left, so it lives; with 10s and 10s
        // it is over. With -5s and -5s - 1ms the clock lands 1 ms before the end, and the session
        // lives again.
        const bool alive = late < early;
        EXPECT_EQ(request(idler, "GET", "/ladder").status, alive ? 200 : 401);
        EXPECT_THAT(socket.take(), ElementsAre(subscribed, alive ? "USER_INFO" : "client_disconnected"));
    }
}

TEST_F(Channels, ARefusalIsAnErrorAndTheSocketClosesOnlyMuchLater)
{
    const Player& ada = online("ada_lovelace");
    Inbox& replayed = open();
    // The frame is valid for Ada's own socket, as it was made with that socket's public id. Sent
    // over another one it must be refused.
    say(replayed, subscribeFrame(ada.presence->publicId, presenceName(ada.token), ada.token));
    const std::vector<std::pair<Inbox*, int>> refused{
        {&open("/app/other?protocol=7"), 4001},
        {&open(replaceAll(channelsTarget(), "protocol=7", "protocol=3")), 4007},
        {&replayed, 4009},
        {&subscribe("lobby"), 4009},
        {&subscribe("private-1@guess"), 4009},
        {&subscribe(presenceName(ada.token)), 4300},
        {&subscribe("presence-a b@1@2", ada.token), 4300},
    };
    for (const auto& [socket, code] : refused) {
        EXPECT_EQ(socket->last(events::error).code, code);
        EXPECT_EQ(socket->count(subscribed), 0);
        EXPECT_FALSE(socket->closed);
    }
    // A refusal leaves the socket open at first, and 30 s later it is closed. Ada's socket, which
    // did subscribe, outlasts the same time.
    advance(30s);
    for (const auto& [socket, code] : refused)
        EXPECT_TRUE(socket->closed);
    EXPECT_FALSE(ada.presence->closed);
}

TEST_F(Channels, ADeadTokenSubscribesAndIsThenSignedOut)
{
    // An unknown token is not refused with an error: the subscription is confirmed, and
    // client_disconnected takes the place of the profile.
    EXPECT_THAT(subscribe(presenceName("dead"), "dead").take(),
                ElementsAre(subscribed, "client_disconnected"));
}

TEST_F(Channels, AReconnectionBringsTheProfileAndDisturbsNothing)
{
    Player& ada = online("ada_lovelace");
    Player& ben = online("ben_franklin");
    befriend(ada, ben);
    // Kept by reference, because ada.presence stands for the new socket once she has connected
    // again.
    Inbox& stale = *ada.presence;

    connect(ada);
    EXPECT_THAT(ada.presence->take(), ElementsAre(subscribed, "USER_INFO"));
    // Closing the old socket must not take Ada offline while the new one is up. Ben hears nothing,
    // and her search is still accepted.
    hangUp(stale);
    EXPECT_THAT(stale.take(), IsEmpty());
    EXPECT_THAT(ben.presence->take(), IsEmpty());
    EXPECT_EQ(search(ada).status, 204);
}

TEST_F(Channels, AnotherSignInDisplacesTheDeviceWhichThenHearsNoMore)
{
    Player& ada = online("ada_lovelace");
    Inbox& displaced = *ada.presence;
    search(ada);

    ada.token = logIn(ada.name, testPassword).as<SessionReply>().token;
    connect(ada);
    hangUp(displaced);
    // Ada was searching when the second sign-in came. Ten seconds on, neither inbox shows a trace
    // of that search: the old one was told only of the sign-out, the new one only of its
    // subscription and profile.
    advance(10s);
    EXPECT_THAT(displaced.take(), ElementsAre("client_disconnected"));
    EXPECT_THAT(ada.presence->take(), ElementsAre(subscribed, "USER_INFO"));
}

TEST_F(Channels, FriendsAloneFollowEachChangeOfState)
{
    Player& ada = signUp("ada_lovelace");
    Player& ben = online("ben_franklin");
    const Player& stranger = online("cleopatra");
    befriend(ada, ben);

    connect(ada);
    search(ada);
    advance(4s);
    request(ada, "DELETE", "/matchmaking");
    request(ada, "PUT", "/users/me/state", R"({"state":"busy"})");
    hangUp(*ada.presence);
    connect(ada);

    std::vector<std::string_view> states;
    for (const ChannelFrame& frame : ben.presence->frames)
        states.push_back(wireName(decode<FriendStateChange>(frame.data).value().state));
    // Connecting gives "available"; the search gives "waiting" and, within the 4 s, "busy";
    // deleting it gives "available" again. The state she sets herself is "busy", and after the
    // "offline" of hanging up it is back on reconnection, so it outlives the socket.
    EXPECT_THAT(states, ElementsAre("available", "waiting", "busy", "available", "busy", "offline", "busy"));
    EXPECT_THAT(stranger.presence->take(), IsEmpty());
}

// Taken from the server before its reads were joined: a new socket's profile must not change by a byte.
TEST_F(Channels, ANewSocketGetsTheProfileWithEveryFriendAsBefore)
{
    Player& ada = online("ada_lovelace");
    Player& ben = online("ben_franklin");
    Player& cleo = online("cleopatra");
    Player& dan = signUp("daniel_boone");
    for (Player* other : {&ben, &cleo, &dan})
        befriend(ada, *other);
    // Ada and Ben win one duel each, which gives Ben's entry its 2 games and 1 win. Both leave the
    // channel before the next duel starts.
    for (Player* winner : {&ada, &ben}) {
        startFriendDuel(ada, ben);
        play(*winner, winner == &ada ? ben : ada);
        leaveChannel(ada);
        leaveChannel(ben);
    }
    // This is the one duel that enters Ada's own statistics: they show 1 game, won with 80 points
    // against Cleo's 60.
    startRandomDuel(cleo, ada);
    play(cleo, ada, 0, 2);
    play(ada, cleo, 3);
    leaveChannel(ada);
    leaveChannel(cleo);

    link(ada, "Ada");
    const SocialId cleoId = link(cleo, "Cleo");
    request(ada, "PUT", "/friends", encode(UpdateFriendsRequest{FriendSource::facebook, {}, {cleoId}}));
    // Cleo and Dan are locked alike, but Ada helps Dan alone, so the expected text has Cleo
    // blocked and Dan not.
    for (Player* locked : {&cleo, &dan})
        edit(*locked, [](UserProfile& profile) {
            profile.nbHelpNeeded = 2;
            profile.unblockedIn = 30min;
        });
    EXPECT_EQ(request(ada, "PUT", "/friends/help/" + std::to_string(dan.id)).status, 204);
    request(ben, "PUT", "/users/me/state", R"({"state":"busy"})");

    hangUp(*ada.presence);
    connect(ada);
    // The raw text is compared, not a decoded profile, so the order of the keys and the fields
    // left out count too: Cleo's entry has a facebookId, while those of Ben and Dan have none.
    EXPECT_EQ(
        ada.presence->lastData(events::userInfo.name),
        R"({"avatar":"1;1,1;11,4;3,1;1,2;1,4;1,1;1,9;1,1;1,1;1,1;7,1;1,11","city":"","country":"FR",)"
        R"("email":"ada_lovelace@example.org","facebookId":"100000001","friends":[{"avatar":"1;1,1;11,4;3,)"
        R"(1;1,2;1,4;1,1;1,9;1,1;1,1;1,1;7,1;1,11","id":2,"isBlocked":false,"nbDraws":0,"nbGames":2,)"
        R"("nbWins":1,"state":"busy","statistics":{"division":10},"username":"ben_franklin"},{"avatar":"1;1,)"
        R"(1;11,4;3,1;1,2;1,4;1,1;1,9;1,1;1,1;1,1;7,1;1,11","facebookId":"100000002","id":3,)"
        R"("isBlocked":true,"nbDraws":0,"nbGames":0,"nbWins":0,"state":"available",)"
        R"("statistics":{"division":10},"username":"cleopatra"},{"avatar":"1;1,1;11,4;3,1;1,2;1,4;1,1;1,9;1,)"
        R"(1;1,1;1,1;7,1;1,11","id":4,"isBlocked":false,"nbDraws":0,"nbGames":0,"nbWins":0,)"
        R"("state":"offline","statistics":{"division":10},"username":"daniel_boone"}],"games":[{"id":5,)"
        R"("player1":{"score":80},"player2":{"avatar":"1;1,1;11,4;3,1;1,2;1,4;1,1;1,9;1,1;1,1;1,1;7,1;1,11",)"
        R"("country":"FR","id":3,"score":60,"username":"cleopatra"}}],"gender":0,"id":1,"nbHelpNeeded":0,)"
        R"("nbLives":3,"nextLifeIn":0,"nextLifeRate":1800000,"password":true,"premium":false,)"
        R"("state":"available","statistics":{"bestDivision":10,"currentStreak":1,"division":10,)"
        R"("highScore":80,"lastGameAt":1893456109000,"longestLosingStreak":0,"longestWinningStreak":1,)"
        R"("nbDraws":0,"nbDrawsForSeason":0,"nbGames":1,"nbGamesForSeason":1,"nbPointsForSeason":3,)"
        R"("nbWins":1,"nbWinsForSeason":1,"playTime":36,"rank":1,"season":0,"totalScore":80},)"
        R"("unblockedIn":0,"username":"ada_lovelace"})");
}

TEST_F(Channels, MalformedFramesEarnAnErrorAndLeaveTheDuelAlone)
{
    Player& ada = online("ada_lovelace");
    Player& ben = online("ben_franklin");
    startRandomDuel(ada, ben);
    const auto event = [](const std::string& name, const std::string& channel, const std::string& data) {
        return R"({"event":")" + name + R"(","channel":")" + channel + R"(","data":)" + data + "}";
    };
    const std::string own = ada.duel->channel;
    // These fail at different stages: broken or very deeply nested JSON, data of the wrong type or
    // incomplete, an event name that is refused from a client, and Ben's channel used from Ada's
    // socket.
    for (const std::string& text :
         {std::string("{"), std::string(5000, '['), std::string(R"({"event":"pusher:subscribe","data":7})"),
          event("client-game_answer", own, "[]"),
          event("client-game_answer", own, R"({"answer":1,"time":1})"),
          event("client-game_answer", own, R"({"answer":1,"time":1,"index":6})"),
          event("player_left", own, "{}"), event("client-pause_app", ben.duel->channel, "{}"),
          subscribeFrame(ada.duel->publicId, ben.duel->channel)}) {
        say(*ada.duel, text);
        // take() empties the inbox each time, so every text must earn exactly one error of its
        // own.
        EXPECT_THAT(ada.duel->take(), ElementsAre("pusher:error")) << text;
    }
    say(*ada.presence, event("client-pause_app", ada.presence->channel, "{}"));
    EXPECT_THAT(ada.presence->take(), ElementsAre("pusher:error"));

    // A proper answer still gets through after all the refusals. It is the only frame on Ben's
    // duel socket, so none of the refused events was passed on to him.
    answer(ada, 0, rightAnswer);
    EXPECT_THAT(ben.duel->take(), ElementsAre("client-game_answer"));
    EXPECT_THAT(ben.presence->take(), IsEmpty());
}

TEST_F(Channels, AFloodIsCutDownForThatSecondOnly)
{
    Inbox& socket = open();
    for (int ping = 0; ping < 100; ++ping)
        say(socket, R"({"event":"pusher:ping"})");
    // Of 100 pings within one second 20 are answered and the rest refused. After a second one more
    // ping is answered, making 21, so the flood did not cost the socket its connection.
    EXPECT_EQ(socket.count("pusher:pong"), 20);
    EXPECT_EQ(socket.last(events::error).code, 4301);
    advance(1s);
    say(socket, R"({"event":"pusher:ping"})");
    EXPECT_EQ(socket.count("pusher:pong"), 21);
}

} // namespace
} // namespace kelvaro::server
