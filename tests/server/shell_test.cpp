/*
 * Runs the server on real sockets and checks what only shows there: durability after a kill,
 * limits on connections and memory, HTTP and WebSocket parsing, throttling by address, timeouts,
 * mail and the command line. RealServer tests start a process of its own, which can be killed,
 * measured or given few descriptors. Shell tests make a Server inside the test, where options such
 * as the hash cost or the allowed silence can be set. Helpers below write and read raw frames, for
 * cases that a well-behaved client would not produce. Many checks run on real time, so their
 * bounds leave slack.
 */
#include "loopback/folders.h"
#include "loopback/loopback.h"
#include "rules/api_error.h"
#include "rules/replies.h"
#include "rules/requests.h"
#include "server/core/storage/database.h"
#include "server/core/support/files.h"
#include "server/shell/command_line.h"
#include "server/shell/mail.h"

#include <gmock/gmock.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <map>
#include <optional>
#include <thread>
#include <tuple>

namespace kelvaro::server {
namespace {

using namespace std::chrono_literals;
using ::testing::HasSubstr;

/// A POST sent with the header "X-Forwarded-For: `forwardedFor`".
HttpResponse postForwarded(std::uint16_t port, const std::string& forwardedFor, const std::string& target,
                           const std::string& body)
{
    TcpClient client(port);
    client.write("POST " + target + " HTTP/1.1\r\nHost: kelvaro\r\nX-Forwarded-For: " + forwardedFor +
                 "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
    return client.readResponse();
}

/// Each from an address of its own, as the proxy at 127.0.0.1 tells.
std::string signUp(std::uint16_t port, const std::string& name)
{
    static int signUps = 0;
    const std::string address =
        "198.18." + std::to_string(signUps / 250) + "." + std::to_string(signUps % 250);
    ++signUps;
    // A refused sign-up has no session in its body, and value() then throws instead of handing an
    // empty token to the test.
    return decode<SessionReply>(postForwarded(port, address, "/users", signUpBody(name)).body).value().token;
}

ServerOptions optionsFor(const ScratchFolder& folder, std::uint16_t port = 0)
{
    return {.port = port,
            .dataFolder = folder.path(),
            .assetsFolder = assetsFolder(),
            .trustedProxies = {"127.0.0.1"},
            .hashCost = HashCost::Minimum};
}

/// What the process holds in memory, in bytes.
std::size_t residentBytes(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel writes a line like "VmRSS:   1234 kB". Skipping six characters leaves the
        // number, at whose end stoul stops, and the unit is 1024 bytes.
        if (line.starts_with("VmRSS:"))
            return std::stoul(line.substr(6)) * 1024;
    }
    throw std::runtime_error("no VmRSS");
}

// Ends with the blank line that closes the request, so a test can append frames to it and send
// both in one write.
std::string upgradeRequest()
{
    return "GET " + channelsTarget() +
           " HTTP/1.1\r\nHost: localhost\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
           "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n";
}

// A signed-up player with a presence socket and, once a game is found, a socket for the duel. The
// presence socket opens in the constructor, before the player can search, so that the news of the
// game cannot be missed.
struct Duellist {
    Duellist(std::uint16_t port, const std::string& name)
        : token(signUp(port, name)), presence(port, presenceName(token), token)
    {
    }

    void join(std::uint16_t port)
    {
        // Blocks until the game is announced. Its id and secret together name the channel, so the
        // duel's socket cannot be opened any earlier.
        const GameCreated game = presence.await(events::gameCreated);
        duel.emplace(port, DuelChannel{game.id, game.secret}.name());
    }

    void answer(int index, int key)
    {
        // Needs join() first, as `duel` is empty until then. Each answer claims to have taken 500
        // ms.
        duel->send(clientFrame(events::gameAnswer, duel->channel(), {key, 500ms, index}));
    }

    // Declared before `presence`, because members are initialised in this order and the socket is
    // opened with the token.
    std::string token;
    WebSocketClient presence;
    std::optional<WebSocketClient> duel;
};

// The last answer is relayed before the duel is booked; the profile that follows it says that it was.
TEST(RealServer, ADuelWhoseOutcomeWasSentSurvivesAKill)
{
    const ScratchFolder folder;
    ServerProcess server(folder.path());
    Duellist ada(server.port(), "ada_lovelace");
    Duellist ben(server.port(), "ben_franklin");
    TcpClient http(server.port());
    EXPECT_EQ(http.request("POST", "/matchmaking", ada.token).status, 204);
    EXPECT_EQ(http.request("POST", "/matchmaking", ben.token).status, 204);
    ada.join(server.port());
    ben.join(server.port());
    // Each player waits for the other's answer to be relayed before the loop goes on, so the two
    // stay in the same round. Ada is right each time and Ben gives no answer, which brings her the
    // highest score a game allows.
    for (int index = 0; index < questionsPerDuel; ++index) {
        // No sooner than a game's screen could have moved on to the round.
        if (index > 0)
            std::this_thread::sleep_for(2600ms);
        ada.answer(index, rightAnswer);
        EXPECT_EQ(ben.duel->await(events::gameAnswer).index, index);
        ben.answer(index, noAnswer);
        ada.duel->await(events::gameAnswer);
    }
    // Ada leaves the duel's channel and then waits on her presence socket. The score in that
    // profile shows that the duel was booked, and only then may the kill come.
    ada.duel.reset();
    EXPECT_EQ(ada.presence.await(events::userInfo).statistics.totalScore, GAME_MAX_POINTS);
    // SIGKILL cannot be caught, so the server gets no chance to write anything on its way out.
    server.stop(SIGKILL);

    // The same folder, but a new process on a new port. The token from before the kill must still
    // open a session, and the flag now makes both players premium.
    ServerProcess again(folder.path(), {"--premium", "ben_franklin,ada_lovelace"});
    WebSocketClient presence(again.port(), presenceName(ada.token), ada.token);
    const UserProfile profile = presence.await(events::userInfo);
    EXPECT_EQ(profile.statistics.totalScore, GAME_MAX_POINTS);
    EXPECT_TRUE(profile.premium);

    // With a player connected and a timer running.
    TcpClient(again.port()).request("POST", "/matchmaking", ada.token);
    // Nobody else is searching, so the opponent turns out to be a bot.
    EXPECT_TRUE(presence.await(events::gameCreated).player2.bot);
    // Unlike the kill, SIGTERM is handled, and the process must end by itself with status 0 even
    // though it is busy.
    EXPECT_EQ(again.stop(SIGTERM), 0);
}

// Many duels end at once while a player changes their profile; whatever was answered before the kill is kept.
TEST(RealServer, WhatWasAcknowledgedBeforeAKillIsStillThereAfterIt)
{
    constexpr int duels = 12;
    const ScratchFolder folder;
    // The 24 sign-ups below need this flag, or they would all count against one address.
    ServerProcess server(folder.path(), {"--trusted-proxy", "127.0.0.1"});
    TcpClient http(server.port());
    // A deque leaves its elements in place as it grows, so the open sockets in a Duellist are not
    // moved.
    std::deque<Duellist> players;
    for (int pair = 0; pair < duels; ++pair) {
        for (const char* side : {"_a", "_b"}) {
            players.emplace_back(server.port(), "player_" + std::to_string(pair) + side);
            EXPECT_EQ(http.request("POST", "/matchmaking", players.back().token).status, 204);
        }
        // Both of a pair have joined their game before the next pair starts to search, so partners
        // meet each other and nobody else.
        players[2 * pair].join(server.port());
        players[2 * pair + 1].join(server.port());
    }
    for (int index = 0; index < questionsPerDuel; ++index) {
        if (index > 0)
            std::this_thread::sleep_for(2600ms);
        // The answers of all the pairs go out before any is awaited, so that the twelve duels end
        // close together and their bookings compete.
        for (int pair = 0; pair < duels; ++pair) {
            players[2 * pair].answer(index, rightAnswer);
            players[2 * pair + 1].answer(index, noAnswer);
        }
        for (Duellist& player : players)
            player.duel->await(events::gameAnswer);
    }

    for (int pair = 0; pair < duels; ++pair)
        players[2 * pair].duel.reset();
    // This is player_0_b, whose row is read again after the kill.
    const std::string& changer = players[1].token;
    std::string city;
    for (const std::string next : {"Lyon", "Nice", "Paris"}) {
        // Only a city whose change was answered with 200 has to survive, so `city` follows the
        // answers and not the requests.
        if (http.request("PUT", "/users/me", changer, R"({"city":")" + next + R"("})").status == 200)
            city = next;
    }
    std::vector<std::string> told;
    // Only six of the twelve winners are awaited. The kill comes without waiting for the other
    // six, about whom nothing is then claimed.
    for (int pair = 0; pair < duels / 2; ++pair) {
        if (players[2 * pair].presence.await(events::userInfo).statistics.totalScore == GAME_MAX_POINTS)
            told.push_back("player_" + std::to_string(pair) + "_a");
    }
    server.stop(SIGKILL);

    // Reads the file directly, without a server in between. SQLite deals with whatever journal the
    // kill left behind when the file is used again.
    Database stored(folder.path() + "/kelvaro.sqlite");
    EXPECT_EQ(told.size(), duels / 2);
    for (const std::string& name : told)
        EXPECT_EQ(stored.number("SELECT total_score FROM accounts WHERE username = ?", name), GAME_MAX_POINTS)
            << name;
    EXPECT_EQ(city, "Paris");
    Rows row = stored.query("SELECT city FROM accounts WHERE username = 'player_0_b'");
    EXPECT_TRUE(row.next() && row.text(0) == city);
}

TEST(RealServer, ClientsThatNeverReadAHostedFileShareOneCopyOfIt)
{
    // Under the address sanitizer, memory that the server frees waits in a quarantine and would count as
    // held.
    const char* const options = std::getenv("ASAN_OPTIONS");
    // Copied into a string, because the pointer from getenv() may no longer be valid after
    // setenv().
    const std::optional<std::string> given = options ? std::optional<std::string>(options) : std::nullopt;
    const std::string unquarantined = (given ? *given + ":" : "") + "quarantine_size_mb=0";
    setenv("ASAN_OPTIONS", unquarantined.c_str(), 1);
    const ScratchFolder folder;
    ServerProcess server(folder.path());
    // The server took over the environment when it started, so the test's own can be put back for
    // the processes of later tests.
    given ? setenv("ASAN_OPTIONS", given->c_str(), 1) : unsetenv("ASAN_OPTIONS");
    EXPECT_EQ(TcpClient(server.port()).request("GET", "/kelvaro/photos/576.jpg").status, 200);

    // What a connection that never reads costs by itself, which sanitizers multiply, is measured on clients
    // that ask for nothing large; a copy of the file for each would add 500 KB or 210 KB more.
    constexpr int clients = 300;
    // Declared outside the lambda so that both groups of clients stay connected to the end; a
    // socket that closed would let the server free what is being measured.
    std::deque<TcpClient> deaf;
    // Opens 300 connections that send a request and read nothing, and returns by how much the
    // server's memory grew. `pick` gives each client its target.
    const auto growthFrom = [&](const std::string& target, const auto& pick) {
        const std::size_t before = residentBytes(server.pid());
        for (int client = 0; client < clients; ++client) {
            TcpClient& socket = deaf.emplace_back(server.port(), "", 4096);
            socket.write("GET " + pick(target, client) + " HTTP/1.1\r\n\r\n");
        }
        EXPECT_EQ(TcpClient(server.port()).request("GET", "/probe").status, 204);
        return residentBytes(server.pid()) - before;
    };
    const std::size_t connections =
        growthFrom("/probe", [](const std::string& target, int) { return target; });
    // Half of the clients ask for 512,000 bytes and half for 216,106. A copy for each would come
    // to some 109 MB, against the 15 MB of slack allowed below.
    const std::size_t files = growthFrom("", [](const std::string&, int client) {
        return std::string(client % 2 == 0 ? "/kelvaro/speed-tests/500ko.jpg" : "/kelvaro/photos/576.jpg");
    });
    EXPECT_LT(files, connections + clients * 50'000U) << "a copy of 500 KB or 210 KB for each";
    // Client 299 has an odd number and so asked for the photo. It still gets the whole of it,
    // which shows that sharing the copy did not cost anyone their reply.
    EXPECT_EQ(deaf.back().readResponse().body.size(), 216'106U);
}

TEST(RealServer, AFloodOfConnectionsThatSayNothingKeepsNobodyOut)
{
    const ScratchFolder folder;
    // The last argument limits the descriptors of the process. Six hundred silent connections are
    // twice as many as it could hold, so the server has to give some up.
    ServerProcess server(folder.path(), {}, 300);
    std::deque<TcpClient> flood;
    for (int connection = 0; connection < 600; ++connection)
        flood.emplace_back(server.port());
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(TcpClient(server.port(), "127.0.0.2").request("GET", "/probe").status, 204);
    EXPECT_EQ(TcpClient(server.port()).request("GET", "/probe").status, 204);
    EXPECT_LT(std::chrono::steady_clock::now() - started, 5s);
}

TEST(RealServer, OneAddressHoldsNoMoreThanItsShareOfConnections)
{
    const ScratchFolder folder;
    ServerProcess server(folder.path(), {"--connections-per-address", "20"});
    // Returns 0 when the connection is refused or cut off, which no HTTP status can be confused
    // with.
    const auto probe = [&server](const std::string& from) {
        try {
            return TcpClient(server.port(), from).request("GET", "/probe").status;
        } catch (const std::system_error&) {
            return 0;
        }
    };
    std::deque<TcpClient> sockets;
    for (int socket = 0; socket < 20; ++socket) {
        // The sockets are upgraded so that they count as lasting connections and not as idle ones
        // that may be given up. Reading the 101 makes sure that the server has taken each one in
        // before the next comes.
        sockets.emplace_back(server.port()).write(upgradeRequest());
        ASSERT_EQ(sockets.back().readResponse().status, 101);
    }
    EXPECT_EQ(probe("127.0.0.1"), 0);
    EXPECT_EQ(probe("127.0.0.2"), 204);

    sockets.pop_front();
    int status = 0;
    // The server learns of the closed socket a little later than the test, so the first tries may
    // still be refused.
    for (int attempt = 0; attempt < 100 && status == 0; ++attempt)
        status = probe("127.0.0.1");
    EXPECT_EQ(status, 204) << "a place that is given back can be taken again";
}

// Without the flag one address, such as a proxy on the same host or a load client, may hold nearly all that
// the server can hold, and a flood from it still leaves an eighth of that to the others.
TEST(RealServer, OneAddressMayHoldAllButAnEighthByDefault)
{
    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    // The test itself holds over a thousand sockets, so it raises its own soft limit to the hard
    // one, which needs no special rights.
    limit.rlim_cur = limit.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    ASSERT_GT(limit.rlim_cur, 2000U) << "too few descriptors for this test's sockets";
    const ScratchFolder folder;
    ServerProcess server(folder.path(), {}, 1600); // room for 1536 sockets
    // Returns only the sockets that were answered with 101. They stay open for as long as the
    // caller keeps the deque.
    const auto openFrom = [&server](const std::string& from, int count) {
        std::deque<TcpClient> sockets;
        for (int socket = 0; socket < count; ++socket) {
            bool open = false;
            try {
                TcpClient& client = sockets.emplace_back(server.port(), from);
                client.write(upgradeRequest());
                open = client.readResponse().status == 101;
            } catch (const std::system_error&) {
            }
            if (!open)
                sockets.pop_back();
        }
        return sockets;
    };
    const std::deque<TcpClient> flood = openFrom("127.0.0.1", 1600);
    EXPECT_GT(flood.size(), 1300U);
    // An eighth of 1536 is 192, so one address gets at most 1344. The 150 from the second address
    // then fit, as 1344 and 150 make 1494.
    EXPECT_LE(flood.size(), 1536U - 1536U / 8);
    EXPECT_EQ(openFrom("127.0.0.2", 150).size(), 150U);
}

// With few descriptors the room in all is smaller than one address's share: sockets that stay open, which
// make no way, must still leave room for others.
TEST(RealServer, NoAddressFillsTheRoomWithSocketsThatStayOpen)
{
    const ScratchFolder folder;
    ServerProcess server(folder.path(), {}, 300);
    std::deque<TcpClient> sockets;
    for (int socket = 0; socket < 300; ++socket) {
        bool open = false;
        try {
            TcpClient& client = sockets.emplace_back(server.port());
            client.write(upgradeRequest());
            open = client.readResponse().status == 101;
        } catch (const std::system_error&) {
        }
        if (!open)
            sockets.pop_back();
    }
    EXPECT_GT(sockets.size(), 50U);
    // Asks from the second address. A plain request and an upgrade are both tried, since room for
    // a short visit would not prove room for a socket that stays.
    const auto statusFrom = [&server](const std::string& request) {
        try {
            TcpClient other(server.port(), "127.0.0.2");
            other.write(request);
            return other.readResponse().status;
        } catch (const std::system_error&) {
            return 0; // refused
        }
    };
    EXPECT_EQ(statusFrom("GET /probe HTTP/1.1\r\n\r\n"), 204);
    EXPECT_EQ(statusFrom(upgradeRequest()), 101);
}

// Each step of a player's arrival reaches the game in one segment: the upgrade's reply with the greeting, and
// the subscription's answer with the profile.
TEST(RealServer, WhatASocketIsSentAtOnceLeavesInOneWrite)
{
    const ScratchFolder folder;
    ServerProcess server(folder.path());
    const std::string token = signUp(server.port(), "ada_lovelace");
    WebSocketClient presence(server.port(), presenceName(token), token);
    // Waiting for the profile makes sure that the last of the expected data has arrived before the
    // kernel is asked.
    presence.await(events::userInfo);
    tcp_info info{};
    socklen_t size = sizeof info;
    // TCP_INFO on the client's end tells how many segments with data it has received; bare
    // acknowledgements do not count. A greeting sent apart from the upgrade's reply would make it
    // three.
    ASSERT_EQ(getsockopt(presence.descriptor(), IPPROTO_TCP, TCP_INFO, &info, &size), 0);
    EXPECT_EQ(info.tcpi_data_segs_in, 2U);
}

TEST(Shell, RefusesOversizedAndUnreadableInputAndServesTheNextCaller)
{
    const ScratchFolder folder;
    const Server server(optionsFor(folder));
    const std::string chunked = "POST /users HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
    // The first two hide their 70,000 bytes in a trailer and in a chunk's extension, which belong
    // to neither the headers nor the body proper and still need a limit. A long header gets 431
    // too, while 413 is kept for a long body.
    const std::vector<std::pair<std::string, int>> requests{
        {chunked + "0\r\nTrailer: " + std::string(70000, 'x') + "\r\n\r\n", 431},
        {chunked + "1;endless" + std::string(70000, 'x'), 431},
        {"GET /probe HTTP/1.1\r\nCookie: " + std::string(9000, 'x') + "\r\n\r\n", 431},
        {"POST /users HTTP/1.1\r\nContent-Length: 70000\r\n\r\n" + std::string(70000, 'x'), 413},
        {"\x16\x03\x01 not HTTP\r\n\r\n", 400}};
    for (const auto& [bytes, status] : requests) {
        TcpClient client(server.port());
        client.write(bytes);
        const HttpResponse response = client.readResponse();
        EXPECT_EQ(response.status, status);
        // Refusals made before a request is even understood must still carry a body in the API's
        // own error format.
        EXPECT_NE(decode<ApiError>(response.body).value().code, "");
    }

    const std::string token = signUp(server.port(), "ada_lovelace");
    WebSocketClient oversized(server.port(), presenceName(token), token);
    // The limit for a message is 10 KB, or 10,240 bytes. Code 1009 means too big, and 1003 a kind
    // of data that is not accepted.
    oversized.send(std::string(11000, 'x'));
    EXPECT_EQ(oversized.awaitCloseCode(), 1009);
    WebSocketClient binary(server.port(), presenceName(token), token);
    binary.send("x", WebSocketClient::Opcode::binary);
    EXPECT_EQ(binary.awaitCloseCode(), 1003);
}

TEST(Shell, BehindATrustedProxyEachCallerIsThrottledByTheirOwnAddress)
{
    const auto logIn = [](const Server& server, const std::string& from, const std::string& password) {
        const std::string body = encode(LoginRequest{"ada_lovelace", password});
        return postForwarded(server.port(), from, "/sessions", body).status;
    };
    const auto remind = [](const Server& server, const std::string& from, const std::string& email) {
        return postForwarded(server.port(), from, "/password/remind", encode(EmailRequest{email})).status;
    };
    // Uses up the allowance of one address, for logins with ten wrong passwords and for reminders
    // with thirty made-up accounts. Each server starts on an empty folder, so Ada signs up anew.
    const auto attack = [&](const Server& server) {
        signUp(server.port(), "ada_lovelace");
        for (int guess = 0; guess < 10; ++guess)
            logIn(server, "203.0.113.5", "guess");
        for (int guess = 0; guess < 30; ++guess)
            remind(server, "203.0.113.5", "made_up_" + std::to_string(guess) + "@example.org");
    };

    const ScratchFolder folder;
    ServerOptions options = optionsFor(folder);
    // A second proxy, which the third login below names in its header as the last hop.
    options.trustedProxies.emplace_back("192.0.2.7");
    const Server proxied(options);
    attack(proxied);
    EXPECT_EQ(logIn(proxied, "203.0.113.5", testPassword), 429);
    EXPECT_EQ(logIn(proxied, "203.0.113.99, 203.0.113.5", testPassword), 429); // the first is made up
    EXPECT_EQ(logIn(proxied, "203.0.113.5, 192.0.2.7", testPassword), 429);
    EXPECT_EQ(logIn(proxied, "203.0.113.6", testPassword), 200);
    EXPECT_EQ(remind(proxied, "203.0.113.6", "ada_lovelace@example.org"), 204);

    // Without the flag the header is anybody's word, and all share the proxy's address.
    const ScratchFolder other;
    options = optionsFor(other);
    options.trustedProxies.clear();
    const Server direct(options);
    attack(direct);
    EXPECT_EQ(logIn(direct, "203.0.113.6", testPassword), 429);
    EXPECT_EQ(remind(direct, "203.0.113.6", "ada_lovelace@example.org"), 429);
}

// An IPv6 host is handed a whole /64 network and may send from any of its addresses: changing address for
// each guess, sign-up or reminder must not make it a new caller (nor give each made-up caller its own
// record).
TEST(Shell, AnIPv6CallerIsOneCallerWhicheverAddressOfItsNetworkItSends)
{
    const ScratchFolder folder;
    const Server server(optionsFor(folder));
    signUp(server.port(), "ada_lovelace");
    // from(1, 5) gives 2001:db8:0:1::5. The first argument changes the /64 network, the second
    // only the host within it.
    const auto from = [](int network, int host) {
        return "2001:db8:0:" + std::to_string(network) + "::" + std::to_string(host);
    };
    const auto logIn = [&](const std::string& address, const std::string& password) {
        return postForwarded(server.port(), address, "/sessions",
                             encode(LoginRequest{"ada_lovelace", password}))
            .status;
    };

    int checked = 0;
    // A 401 means that the password was looked at, and a refusal by the throttle does not count.
    // Thirty guesses from thirty addresses may get five such answers at most.
    for (int guess = 1; guess <= 30; ++guess)
        checked += logIn(from(1, guess), "guess") == 401 ? 1 : 0;
    EXPECT_LE(checked, 5) << "guesses checked from one network";
    // Even the right password is refused from an unused address of this network, while the next
    // network is free to log in.
    EXPECT_EQ(logIn(from(1, 999), testPassword), 429);
    EXPECT_EQ(logIn(from(2, 1), testPassword), 200);

    std::map<int, int> signUps;
    for (int account = 1; account <= 12; ++account) {
        const SignUpRequest form{{}, "player_" + std::to_string(account), testPassword, freeAvatar(), "fr"};
        ++signUps[postForwarded(server.port(), from(3, account), "/users", encode(form)).status];
    }
    // The twelve sign-ups share a third network, apart from the guesses. Ten are accepted and the
    // last two refused.
    EXPECT_EQ(signUps, (std::map<int, int>{{201, 10}, {429, 2}}));
}

// Passwords are checked one after the other, so once the second login is answered the first has been dealt
// with.
TEST(Shell, ALoginWhoseCallerHungUpLeavesTheSessionAlone)
{
    const ScratchFolder folder;
    ServerOptions options = optionsFor(folder);
    options.hashCost = HashCost::Interactive; // long enough to hang up while the password is checked
    const Server server(options);
    const std::string token = signUp(server.port(), "ada_lovelace");
    signUp(server.port(), "ben_franklin");

    const std::string body = encode(LoginRequest{"ada_lovelace", testPassword});
    // The client is a temporary, so its connection closes at the end of this statement, while the
    // password is still being hashed.
    TcpClient(server.port())
        .write("POST /sessions HTTP/1.1\r\nHost: localhost\r\nContent-Length: " +
               std::to_string(body.size()) + "\r\n\r\n" + body);
    EXPECT_EQ(TcpClient(server.port())
                  .request("POST", "/sessions", "", encode(LoginRequest{"ben_franklin", testPassword}))
                  .status,
              200);
    // A finished login would have put a new session in the place of the one from the sign-up. That
    // the old token still works shows that the abandoned login was not carried through.
    EXPECT_EQ(TcpClient(server.port()).request("GET", "/ladder", token).status, 200);
}

TEST(Shell, AMessageInTheSameWriteAsTheUpgradeIsRead)
{
    const ScratchFolder folder;
    const Server server(optionsFor(folder));
    TcpClient client(server.port());
    client.write(upgradeRequest() + WebSocketClient::frame(R"({"event":"pusher:ping","data":{}})"));
    ASSERT_EQ(client.readResponse().status, 101);
    std::vector<std::string> events;
    // Frames from a server are not masked, so the second byte is the length itself; 126 says that
    // the real length follows in two bytes, high byte first. The payload is read in any case, to
    // stay in step, but only text frames count.
    while (events.size() < 2) {
        const std::string head = client.read(2);
        std::size_t size = static_cast<unsigned char>(head[1]);
        if (size == 126) {
            const std::string longer = client.read(2);
            size = static_cast<unsigned char>(longer[0]) * 256U + static_cast<unsigned char>(longer[1]);
        }
        const std::string payload = client.read(size);
        if (head[0] == '\x81')
            events.push_back(decodeFrame(payload).value().event);
    }
    EXPECT_THAT(events, ::testing::ElementsAre("pusher:connection_established", "pusher:pong"));
}

/// A frame as a client sends it, masked, with its first byte as given.
std::string maskedFrame(unsigned char first, std::string_view payload)
{
    const std::string mask = "\x3A\xC5\x0F\x96";
    std::string frame{static_cast<char>(first)};
    // Lengths below 126 fit into the second byte beside the mask bit 0x80. Longer ones put 126
    // there, which makes 0xFE, and follow it with two bytes: 300 becomes 0x01 0x2C. Payloads must
    // stay below 65,536 bytes.
    if (payload.size() < 126)
        frame += static_cast<char>(0x80U | payload.size());
    else
        frame += {static_cast<char>(0xFE), static_cast<char>(payload.size() >> 8U),
                  static_cast<char>(payload.size())};
    frame += mask;
    // Masking is an XOR with the four bytes of the key in turn, as the protocol demands of
    // clients.
    for (std::size_t at = 0; at < payload.size(); ++at)
        frame += static_cast<char>(payload[at] ^ mask[at % 4]);
    return frame;
}

struct ServerFrame {
    // The final bit together with the kind of frame: 0x81 is a whole text message, 0x88 a close,
    // 0x89 a ping and 0x8A a pong.
    unsigned char first = 0;
    std::string payload;
};

ServerFrame readFrame(TcpClient& client)
{
    const std::string head = client.read(2);
    // Drops the top bit, which would say that the frame is masked. Lengths of up to 65,535 are
    // understood, which is ample for what these tests expect back.
    std::size_t size = static_cast<unsigned char>(head[1]) & 0x7FU;
    if (size == 126) {
        const std::string longer = client.read(2);
        size = static_cast<unsigned char>(longer[0]) * 256U + static_cast<unsigned char>(longer[1]);
    }
    return {static_cast<unsigned char>(head[0]), client.read(size)};
}

/// Upgrades the connection and reads the greeting.
void openWebSocket(TcpClient& client)
{
    client.write(upgradeRequest());
    ASSERT_EQ(client.readResponse().status, 101);
    // The greeting is taken off the stream here, so that the next readFrame() gets the answer to
    // what the test sends.
    ASSERT_EQ(readFrame(client).first, 0x81U);
}

/// A masked head whose length is written in eight bytes, and no payload.
std::string longHead(unsigned char first, std::uint64_t length)
{
    // In 0xFF the mask bit stands beside 127, the mark for a length in eight bytes. The word at
    // the end serves as the key. As no payload follows, the server has to judge by the head alone.
    std::string head{static_cast<char>(first), '\xFF'};
    for (int shift = 56; shift >= 0; shift -= 8)
        head += static_cast<char>(length >> shift & 0xFFU);
    return head + "mask";
}

bool hungUp(TcpClient& client)
{
    char byte = 0;
    // Waits until something happens. Zero means an orderly end, so neither a byte that still comes
    // nor a reset counts as hanging up.
    return recv(client.descriptor(), &byte, 1, 0) == 0;
}

/// The events of the text frames that come, until `count` of them have.
std::vector<std::string> readEvents(TcpClient& client, std::size_t count,
                                    std::vector<std::string>* data = nullptr)
{
    std::vector<std::string> events;
    while (events.size() < count) {
        const ServerFrame frame = readFrame(client);
        // Pings and other control frames may come between the messages and are skipped.
        if (frame.first != 0x81U)
            continue;
        const ChannelFrame decoded = decodeFrame(frame.payload).value();
        events.push_back(decoded.event);
        // Filled in step with the result, so that data[i] belongs to events[i].
        if (data != nullptr)
            data->push_back(decoded.data);
    }
    return events;
}

// Many sockets subscribe at once, each with frames behind it in the same write, some hanging up at once,
// while the player's friendships are being stored and then while the server is killed: each socket is
// answered in order, each player is at last sent a profile with every friendship that was acknowledged, and
// the database opens whole after the kill.
TEST(RealServer, SubscriptionsReadWhileFriendshipsAreStoredMissNothing)
{
    constexpr int players = 24;
    const ScratchFolder folder;
    std::vector<std::string> tokens;
    std::string hub;
    {
        ServerProcess server(folder.path(), {"--trusted-proxy", "127.0.0.1"});
        hub = signUp(server.port(), "hub_player");
        for (int player = 0; player < players; ++player)
            tokens.push_back(signUp(server.port(), "player_" + std::to_string(player)));
        std::deque<TcpClient> sockets;
        std::vector<std::string> ids;
        // Each player gets two sockets, so socket 2n and socket 2n + 1 belong to player n. The
        // greeting's socket_id is kept because the subscription is made out with it.
        for (int player = 0; player < 2 * players; ++player) {
            TcpClient& socket = sockets.emplace_back(server.port());
            socket.write(upgradeRequest());
            ASSERT_EQ(socket.readResponse().status, 101);
            std::vector<std::string> data;
            readEvents(socket, 1, &data);
            ids.push_back(decode<ConnectionEstablished>(data[0]).value().socket_id);
        }
        // The hub befriends the players one at a time, while the main thread subscribes them. A
        // subscription may thus read the profile before, during or after its friendship is stored.
        std::thread befriending([&] {
            TcpClient http(server.port());
            for (int player = 0; player < players; ++player) {
                const std::string body = R"({"friends":["player_)" + std::to_string(player) + R"("]})";
                EXPECT_EQ(http.request("POST", "/friends", hub, body).status, 200);
            }
        });
        const std::string ping = WebSocketClient::frame(R"({"event":"pusher:ping","data":{}})");
        for (int socket = 0; socket < 2 * players; ++socket) {
            const std::string& token = tokens[socket / 2];
            const std::string channel = presenceName(token);
            // Four frames in one write: the subscription, a ping, a client event and another ping.
            // The frames behind the subscription must wait for its profile to be read.
            sockets[socket].write(WebSocketClient::frame(subscribeFrame(ids[socket], channel, token)) + ping +
                                  WebSocketClient::frame(R"({"event":"client-pause_app","channel":")" +
                                                         channel + R"(","data":{}})") +
                                  ping);
            // The odd sockets hang up at once, so the server has to finish or drop reads whose
            // socket is gone.
            if (socket % 2 == 1)
                shutdown(sockets[socket].descriptor(), SHUT_RDWR);
        }
        // From here on each friendship has been acknowledged, so each player can be expected to
        // hear of it.
        befriending.join();
        for (int player = 0; player < players; ++player) {
            SCOPED_TRACE(player);
            TcpClient& socket = sockets[2 * player];
            std::vector<std::string> data;
            // The order is that of the frames sent, with the profile straight after the
            // subscription's answer. The error replies to the client event between the two pings.
            EXPECT_THAT(readEvents(socket, 5, &data),
                        ::testing::ElementsAre("pusher_internal:subscription_succeeded", "USER_INFO",
                                               "pusher:pong", "pusher:error", "pusher:pong"));
            std::string last = data[1];
            // The first profile may have been read before the friendship was stored. In that case
            // a later one has to bring it, and other events are passed over until it does.
            while (decode<UserProfile>(last).value().friends.empty()) {
                data.clear();
                if (readEvents(socket, 1, &data) == std::vector<std::string>{"USER_INFO"})
                    last = data[0];
            }
        }

        // Killed while some reads are still out.
        for (int player = 0; player < players; ++player) {
            TcpClient& socket = sockets.emplace_back(server.port());
            socket.write(upgradeRequest());
            ASSERT_EQ(socket.readResponse().status, 101);
            std::vector<std::string> data;
            readEvents(socket, 1, &data);
            const std::string id = decode<ConnectionEstablished>(data[0]).value().socket_id;
            // Nothing reads the answers to these subscriptions, so the kill can strike while the
            // server is still working on them.
            socket.write(
                WebSocketClient::frame(subscribeFrame(id, presenceName(tokens[player]), tokens[player])));
        }
        server.stop(SIGKILL);
    }

    ServerProcess again(folder.path(), {"--trusted-proxy", "127.0.0.1"});
    WebSocketClient presence(again.port(), presenceName(tokens[0]), tokens[0]);
    // Player 0 was befriended by the hub alone, so exactly one friend must have survived.
    EXPECT_EQ(presence.await(events::userInfo).friends.size(), 1U);
    EXPECT_EQ(again.stop(SIGTERM), 0);
    Database stored(folder.path() + "/kelvaro.sqlite");
    // SQLite checks the whole file and answers with a single row, "ok", when it finds nothing
    // wrong.
    Rows row = stored.query("PRAGMA integrity_check");
    EXPECT_TRUE(row.next() && row.text(0) == "ok");
}

TEST(Shell, AnUpgradeThatIsNotOneIsRefused)
{
    const ScratchFolder folder;
    const Server server(optionsFor(folder));
    const std::string key = "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n";
    // Puts together an upgrade from parts, each a whole header line or empty to leave that header
    // out.
    const auto upgrade = [&](const std::string& host, const std::string& version, const std::string& key) {
        return "GET " + channelsTarget() + " HTTP/1.1\r\n" + host +
               "Upgrade: websocket\r\nConnection: Upgrade\r\n" + version + key + "\r\n";
    };
    const std::string host = "Host: localhost\r\n";
    const std::string version = "Sec-WebSocket-Version: 13\r\n";
    // A key of 16 bytes takes 24 characters in base64, so 25 cannot be right.
    const std::string longest = "Sec-WebSocket-Key: " + std::string(24, 'A') + "\r\n";
    const std::string tooLong = "Sec-WebSocket-Key: " + std::string(25, 'A') + "\r\n";
    const std::vector<std::tuple<std::string, std::string, int>> cases{
        {"a whole upgrade", upgrade(host, version, key), 101},
        {"the longest key", upgrade(host, version, longest), 101},
        {"a key too long", upgrade(host, version, tooLong), 400},
        {"no key", upgrade(host, version, ""), 400},
        {"another version", upgrade(host, "Sec-WebSocket-Version: 8\r\n", key), 426},
        {"no version", upgrade(host, "", key), 400},
        {"no host", upgrade("", version, key), 400},
    };
    for (const auto& [name, request, status] : cases) {
        TcpClient client(server.port());
        client.write(request);
        std::string head;
        // Read byte by byte up to the blank line, since an accepted upgrade is followed by frames
        // that are not part of the head.
        while (!head.ends_with("\r\n\r\n"))
            head += client.read(1);
        EXPECT_TRUE(head.starts_with("HTTP/1.1 " + std::to_string(status) + " ")) << name << ": " << head;
        // The standard has a server that refuses a version name the one it speaks, so that the
        // client can try again.
        if (status == 426) {
            EXPECT_THAT(head, HasSubstr("\r\nSec-WebSocket-Version: 13\r\n")) << name;
        }
    }
}

TEST(Shell, ControlFramesAndBrokenFramesAreAnsweredAsTheStandardAsks)
{
    const ScratchFolder folder;
    const Server server(optionsFor(folder));
    const std::string ping = R"({"event":"pusher:ping","data":{}})";
    const std::string pong = R"({"data":"{}","event":"pusher:pong"})";
    // A close code as it stands in the frame, high byte first: 4001 becomes 0x0F 0xA1.
    const auto code = [](int value) {
        return std::string{static_cast<char>(value >> 8), static_cast<char>(value & 0xFF)};
    };
    struct Case {
        std::string name;
        std::string frames;
        // First byte and payload of each frame expected back, in order. There must be at least
        // one, because the last decides whether the connection should end.
        std::vector<std::pair<unsigned char, std::string>> answers;
    };
    // Spaces after the JSON are allowed, so the ping can be padded to exactly 10,240 bytes and
    // still get its pong.
    const std::string longest = maskedFrame(0x81, ping + std::string(10 * 1024 - ping.size(), ' '));
    // Broken framing is answered with 1002, broken UTF-8 in a message with 1007, and too much with
    // 1009. A length of 0x2801 is 10,241, one over the limit, and is refused from the head alone.
    // The string of 13 bytes is given its size because it contains a zero byte, at which a plain
    // literal would end. In 0xC1 and 0x91 the highest and the lowest of the three reserved bits
    // are set. Characters may be cut between parts, so validity has to be tracked across frames.
    const std::vector<Case> cases{
        {"a ping", maskedFrame(0x89, "hi"), {{0x8A, "hi"}}},
        {"a message in parts, a ping among them",
         maskedFrame(0x01, ping.substr(0, 10)) + maskedFrame(0x89, "x") + maskedFrame(0x80, ping.substr(10)),
         {{0x8A, "x"}, {0x81, pong}}},
        {"two messages in one write",
         maskedFrame(0x81, ping) + maskedFrame(0x81, ping),
         {{0x81, pong}, {0x81, pong}}},
        {"a close with a reason", maskedFrame(0x88, code(4001) + "bye"), {{0x88, code(4001)}}},
        {"a close with nothing", maskedFrame(0x88, ""), {{0x88, code(1000)}}},
        {"a close of one byte", maskedFrame(0x88, "\x03"), {{0x88, code(1002)}}},
        {"a close with a code nobody may send", maskedFrame(0x88, code(1005)), {{0x88, code(1002)}}},
        {"a frame not masked",
         std::string{'\x81', static_cast<char>(ping.size())} + ping,
         {{0x88, code(1002)}}},
        {"a continuation of nothing", maskedFrame(0x80, ping), {{0x88, code(1002)}}},
        {"text that is not UTF-8", maskedFrame(0x81, "{\"event\":\"\xC3\x28\"}"), {{0x88, code(1007)}}},
        {"a message too long in parts",
         maskedFrame(0x01, std::string(6000, ' ')) + maskedFrame(0x80, std::string(6000, ' ')),
         {{0x88, code(1009)}}},
        {"a message as long as may be", longest, {{0x81, pong}}},
        {"a message one byte longer",
         maskedFrame(0x81, ping + std::string(10 * 1024 + 1 - ping.size(), ' ')),
         {{0x88, code(1009)}}},
        {"more messages in one write than one turn reads",
         longest + longest + longest,
         {{0x81, pong}, {0x81, pong}, {0x81, pong}}},
        {"a reserved bit", maskedFrame(0xC1, ping), {{0x88, code(1002)}}},
        {"the last reserved bit", maskedFrame(0x91, ping), {{0x88, code(1002)}}},
        {"an unknown kind of data", maskedFrame(0x83, ping), {{0x88, code(1002)}}},
        {"an unknown kind of control", maskedFrame(0x8B, ""), {{0x88, code(1002)}}},
        {"a ping too long", maskedFrame(0x89, std::string(126, 'p')), {{0x88, code(1002)}}},
        {"a ping in parts", maskedFrame(0x09, "p") + maskedFrame(0x80, "q"), {{0x88, code(1002)}}},
        {"a message inside a message in parts",
         maskedFrame(0x01, ping.substr(0, 10)) + maskedFrame(0x81, ping),
         {{0x88, code(1002)}}},
        {"a length said in more bytes than it needs",
         std::string("\x81\xFE\x00\x05mask     ", 13),
         {{0x88, code(1002)}}},
        {"a length one byte over the limit", std::string("\x81\xFE\x28\x01mask"), {{0x88, code(1009)}}},
        {"a length with its top bit set", longHead(0x81, 1ULL << 63U), {{0x88, code(1009)}}},
        {"the longest length", longHead(0x82, ~0ULL), {{0x88, code(1009)}}},
        {"a close whose code is 0", maskedFrame(0x88, code(0)), {{0x88, code(1002)}}},
        {"a close whose code is 999", maskedFrame(0x88, code(999)), {{0x88, code(1002)}}},
        {"a close whose code is reserved", maskedFrame(0x88, code(1004)), {{0x88, code(1002)}}},
        {"a close whose code says the connection broke", maskedFrame(0x88, code(1006)), {{0x88, code(1002)}}},
        {"a close whose code is for a failed handshake", maskedFrame(0x88, code(1015)), {{0x88, code(1002)}}},
        {"a close whose code is not assigned", maskedFrame(0x88, code(2999)), {{0x88, code(1002)}}},
        {"a close whose code is registered", maskedFrame(0x88, code(3000)), {{0x88, code(3000)}}},
        {"a close whose code is past those defined", maskedFrame(0x88, code(5000)), {{0x88, code(5000)}}},
        {"a close whose reason is not UTF-8",
         maskedFrame(0x88, code(1000) + "\xC3\x28"),
         {{0x88, code(1002)}}},
        {"a close whose reason is too long",
         maskedFrame(0x88, code(1000) + std::string(124, 'r')),
         {{0x88, code(1002)}}},
        {"a message after a close", maskedFrame(0x88, "") + maskedFrame(0x81, ping), {{0x88, code(1000)}}},
        {"a ping after a close", maskedFrame(0x88, "") + maskedFrame(0x89, "x"), {{0x88, code(1000)}}},
        {"characters cut across parts",
         maskedFrame(0x01, "{\"event\":\"pusher:ping\",\"data\":{\"x\":\"\xC3") +
             maskedFrame(0x00, "\xA9\xE2") + maskedFrame(0x00, "\x82") + maskedFrame(0x89, "") +
             maskedFrame(0x00, "\xAC\xF0\x9F") + maskedFrame(0x80, "\x8C\x8D\"}}"),
         {{0x8A, ""}, {0x81, pong}}},
        {"a character cut across parts that is not one",
         maskedFrame(0x01, "{\"event\":\"\xE2\x82") + maskedFrame(0x80, "(\"}"),
         {{0x88, code(1007)}}},
        {"a surrogate cut across parts",
         maskedFrame(0x01, "{\"event\":\"\xED") + maskedFrame(0x80, "\xA0\x80\"}"),
         {{0x88, code(1007)}}},
        {"a message that ends inside a character",
         maskedFrame(0x01, "{\"event\":\"\xF0\x9F") + maskedFrame(0x80, ""),
         {{0x88, code(1007)}}},
    };
    for (const Case& each : cases) {
        // At once, byte by byte as a slow network may hand them over, and in the upgrade's own write.
        for (const std::string way : {"at once", "byte by byte", "with the upgrade"}) {
            TcpClient client(server.port());
            if (way == "with the upgrade") {
                client.write(upgradeRequest() + each.frames);
                // The greeting comes first here as well, although the frames were sent before it.
                ASSERT_EQ(client.readResponse().status, 101);
                ASSERT_EQ(readFrame(client).first, 0x81U);
            } else {
                openWebSocket(client);
            }
            if (way == "byte by byte") {
                for (const char byte : each.frames)
                    client.write(std::string(1, byte));
            } else if (way == "at once") {
                client.write(each.frames);
            }
            for (const auto& [first, payload] : each.answers) {
                const ServerFrame got = readFrame(client);
                EXPECT_EQ(got.first, first) << each.name << ", " << way;
                EXPECT_EQ(got.payload, payload) << each.name << ", " << way;
            }
            // After a close the server must hang up. Cases that end in a pong leave the connection
            // open, and waiting for its end would block.
            if (each.answers.back().first == 0x88) {
                EXPECT_TRUE(hungUp(client))
                    << each.name << ", " << way << ": the connection ends once both have closed";
            }
        }
    }
}

// The ping tells a peer that went away from one that is only quiet.
// The server's close, once answered, ends the connection at once rather than at the deadline.
TEST(Shell, AnAnsweredCloseEndsTheConnectionAtOnce)
{
    const ScratchFolder folder;
    const Server server(optionsFor(folder));
    // These two bytes are 0x03EB, the code 1003, which the server gives for binary data.
    const std::string unknownData{'\x03', '\xEB'};
    TcpClient client(server.port());
    openWebSocket(client);
    client.write(maskedFrame(0x82, "binary"));
    const ServerFrame closing = readFrame(client);
    EXPECT_EQ(closing.first, 0x88U);
    EXPECT_EQ(closing.payload, unknownData);
    const auto answered = std::chrono::steady_clock::now();
    // Sends the same code back, which completes the handshake. The second allowed below is what
    // tells an immediate end from a timeout.
    client.write(maskedFrame(0x88, unknownData));
    EXPECT_TRUE(hungUp(client));
    EXPECT_LT(std::chrono::steady_clock::now() - answered, 1s);
}

// A peer that shuts its side has gone: the connection ends at once, after the answer to a close sent before.
TEST(Shell, APeerThatShutsItsSideIsLetGo)
{
    const ScratchFolder folder;
    const Server server(optionsFor(folder));
    const std::string goingAway{'\x03', '\xE9'};
    // The side is shut on a quiet socket, in the middle of a message in parts, and straight after
    // a close with code 1001.
    for (const std::string& before : {std::string(), maskedFrame(0x01, "{"), maskedFrame(0x88, goingAway)}) {
        TcpClient client(server.port());
        openWebSocket(client);
        client.write(before);
        const auto shut = std::chrono::steady_clock::now();
        // Only the sending half is shut, so the client can still read the server's answer and see
        // the end of the stream.
        ASSERT_EQ(shutdown(client.descriptor(), SHUT_WR), 0);
        if (!before.empty() && before[0] == '\x88') {
            EXPECT_EQ(readFrame(client).payload, goingAway);
        }
        EXPECT_TRUE(hungUp(client));
        EXPECT_LT(std::chrono::steady_clock::now() - shut, 1s);
    }
}

// Sockets cut off at every point of their opening and of their frames, some reset, leave the server whole.
TEST(Shell, SocketsCutOffAnywhereLeaveTheServerWhole)
{
    const ScratchFolder folder;
    const Server server(optionsFor(folder));
    const std::string ping = R"({"event":"pusher:ping","data":{}})";
    // The opening runs through an upgrade, pings, whole messages and one in parts. The last
    // message has 300 bytes, so that some cuts also fall inside a length of two bytes.
    const std::string opening = upgradeRequest() + maskedFrame(0x89, "p") + maskedFrame(0x81, ping) +
                                maskedFrame(0x01, ping.substr(0, 9)) + maskedFrame(0x89, "q") +
                                maskedFrame(0x80, ping.substr(9)) + maskedFrame(0x81, std::string(300, ' '));
    std::vector<std::thread> lanes;
    for (int lane = 0; lane < 8; ++lane) {
        lanes.emplace_back([&, lane] {
            for (std::size_t cut = static_cast<std::size_t>(lane); cut <= opening.size(); cut += 8) {
                try {
                    TcpClient client(server.port(), "127.0.0." + std::to_string(2 + lane));
                    client.write(opening.substr(0, cut));
                    if (cut % 3 == 0) {
                        // Lingering for zero seconds makes the close send a reset in place of an
                        // orderly end. About a third of the cuts go that way.
                        const linger reset{.l_onoff = 1, .l_linger = 0};
                        setsockopt(client.descriptor(), SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
                    }
                } catch (const std::system_error&) {
                    // Refused or reset by the server: as good as any other end.
                }
            }
        });
    }
    for (std::thread& lane : lanes)
        lane.join();
    EXPECT_EQ(TcpClient(server.port()).request("GET", "/probe").status, 204);
    TcpClient client(server.port());
    openWebSocket(client);
    // A ping must come back with its own payload, so this shows that a new socket is served and
    // not merely accepted.
    client.write(maskedFrame(0x89, "still here"));
    EXPECT_EQ(readFrame(client).payload, "still here");
}

TEST(Shell, ASocketThatSaysNothingIsPingedAndThenDropped)
{
    const ScratchFolder folder;
    ServerOptions options = optionsFor(folder);
    // Short enough to wait for in a test. The bounds below lie a little under half of it and a
    // little under the whole, because the server's clock starts before the greeting has been read
    // here.
    options.socketSilence = 600ms;
    const Server server(options);
    const std::string ping = maskedFrame(0x81, R"({"event":"pusher:ping","data":{}})");
    {
        TcpClient silent(server.port());
        openWebSocket(silent);
        const auto opened = std::chrono::steady_clock::now();
        const ServerFrame asked = readFrame(silent);
        EXPECT_EQ(asked.first, 0x89U);
        EXPECT_EQ(asked.payload, "");
        EXPECT_GE(std::chrono::steady_clock::now() - opened, 250ms);
        EXPECT_TRUE(hungUp(silent));
        EXPECT_GE(std::chrono::steady_clock::now() - opened, 550ms);
    }

    // One that answers each ping, and one that talks more often than that, stay for as long as they like.
    TcpClient answering(server.port());
    openWebSocket(answering);
    TcpClient talking(server.port());
    openWebSocket(talking);
    int pings = 0;
    // Twelve rounds of 150 ms make 1.8 seconds, three times the silence after which a socket is
    // dropped.
    for (int round = 0; round < 12; ++round) {
        std::this_thread::sleep_for(150ms);
        talking.write(ping);
        EXPECT_EQ(readFrame(talking).first, 0x81U) << "no ping for a socket that talks";
        char byte = 0;
        // Looks without waiting and without taking the byte, so that readFrame() runs only when a
        // frame has begun to arrive and finds it whole.
        while (recv(answering.descriptor(), &byte, 1, MSG_PEEK | MSG_DONTWAIT) == 1) {
            EXPECT_EQ(readFrame(answering).first, 0x89U);
            answering.write(maskedFrame(0x8A, ""));
            ++pings;
        }
    }
    EXPECT_GE(pings, 3);
    answering.write(ping);
    ServerFrame answer = readFrame(answering);
    // Another ping may have been sent before the answer, so pings are passed over until something
    // else comes.
    while (answer.first == 0x89U)
        answer = readFrame(answering);
    EXPECT_EQ(answer.first, 0x81U);
}

TEST(Shell, ABadFrameDuringTheClosingHandshakeStillTakesThePlayerOffline)
{
    const ScratchFolder folder;
    const Server server(optionsFor(folder));
    Duellist ada(server.port(), "ada_lovelace");
    Duellist ben(server.port(), "ben_franklin");
    TcpClient(server.port()).request("POST", "/friends", ada.token, R"({"friends":["ben_franklin"]})");
    // Ben must first have heard that Ada is available, or the wait for her going offline would
    // prove nothing.
    ASSERT_EQ(ben.presence.await(events::clientStateChanged).state, PresenceState::available);

    // In one packet: an empty binary message, which starts the close, and a continuation of nothing.
    const std::string frames("\x82\x80mask\x80\x80mask");
    // Written to the descriptor directly, so that both frames leave in one call. The second one
    // arrives when the close has begun but has not been answered, and it must not keep the player
    // from being taken offline.
    ASSERT_EQ(write(ada.presence.descriptor(), frames.data(), frames.size()), std::ssize(frames));
    EXPECT_EQ(ben.presence.await(events::clientStateChanged).state, PresenceState::offline);
}

TEST(Shell, DropsAClientThatNeverReads)
{
    const ScratchFolder folder;
    const Server server(optionsFor(folder));
    const std::string token = signUp(server.port(), "ada_lovelace");
    WebSocketClient deaf(server.port(), presenceName(token), token);
    // The count is bounded so that a server which kept the socket would fail the test rather than
    // hang it. Once the server has dropped the connection, a send fails with a system_error.
    const auto flood = [&deaf] {
        for (int message = 0; message < 10'000'000; ++message)
            deaf.send("x");
    };
    EXPECT_THROW(flood(), std::system_error);
    EXPECT_EQ(TcpClient(server.port()).request("GET", "/probe").status, 204);
}

// The answers to pings count against what a socket may leave unsent, as messages do.
TEST(Shell, DropsAClientThatPingsAndNeverReads)
{
    const ScratchFolder folder;
    const Server server(optionsFor(folder));
    TcpClient deaf(server.port(), "", 4096);
    openWebSocket(deaf);
    std::string pings;
    // A control frame may carry 125 bytes at most. With six bytes of head and key each ping has
    // 131, and 512 of them make 67,072 bytes a write.
    for (int ping = 0; ping < 512; ++ping)
        pings += maskedFrame(0x89, std::string(125, 'p'));
    // 13 MB of pings, whose answers would be ten times what the server keeps for a socket.
    const auto flood = [&deaf, &pings] {
        for (int write = 0; write < 200; ++write)
            deaf.write(pings);
    };
    EXPECT_THROW(flood(), std::system_error);
    EXPECT_EQ(TcpClient(server.port()).request("GET", "/probe").status, 204);
}

// Sockets that send faster than the server reads get their turn like the others, and no more.
TEST(Shell, SocketsThatNeverStopSendingHoldNobodyUp)
{
    const ScratchFolder folder;
    const Server server(optionsFor(folder));
    std::string pongs;
    // A pong that nobody asked for is allowed and needs no answer. The flood is thus pure reading
    // work, 60,000 bytes a write, and cannot be ended for replies left unread.
    for (int pong = 0; pong < 10'000; ++pong)
        pongs += maskedFrame(0x8A, "");
    std::atomic<bool> done = false;
    std::vector<std::thread> floods;
    for (int lane = 0; lane < 4; ++lane) {
        floods.emplace_back([&] {
            TcpClient flooding(server.port());
            openWebSocket(flooding);
            // A bound of its own, so that the threads end even if the request below were never
            // answered.
            const auto end = std::chrono::steady_clock::now() + 6s;
            try {
                while (!done && std::chrono::steady_clock::now() < end)
                    flooding.write(pongs);
            } catch (const std::system_error&) {
                // Dropped: the test below tells whether that was fair.
            }
        });
    }
    // Gives the floods time to start before the request is timed.
    std::this_thread::sleep_for(300ms);
    const auto asked = std::chrono::steady_clock::now();
    const int status = TcpClient(server.port()).request("GET", "/probe").status;
    const auto waited = std::chrono::steady_clock::now() - asked;
    // Set before the joins, which would otherwise last until the six seconds are over. The
    // expectations come after them, when the threads are done.
    done = true;
    for (std::thread& flood : floods)
        flood.join();
    EXPECT_EQ(status, 204);
    EXPECT_LT(waited, 2s) << std::chrono::duration_cast<std::chrono::milliseconds>(waited).count();
}

TEST(Shell, APortOrFolderThatIsTakenFailsCleanlyAndIsFreeAgainAfterAStop)
{
    const ScratchFolder folder;
    const ScratchFolder other;
    std::optional<Server> first(std::in_place, optionsFor(folder));
    const std::uint16_t port = first->port();
    const std::string token = signUp(port, "ada_lovelace");
    const WebSocketClient connected(port, presenceName(token), token);
    // The same folder with another port fails, and so does the same port with another folder. The
    // third server then shows that the failed attempt did not leave the other folder taken.
    EXPECT_THROW(Server(optionsFor(folder)), AlreadyTaken);
    EXPECT_THROW(Server(optionsFor(other, port)), AlreadyTaken);
    EXPECT_NO_THROW(Server(optionsFor(other)));

    // emplace() destroys the old server before it makes the new one. Port and folder must be free
    // by then, even though a client is still holding its end of a connection.
    first.emplace(optionsFor(folder, port));
    EXPECT_EQ(TcpClient(port).request("GET", "/ladder", token).status, 200);
}

TEST(Shell, LeavesTheDatabaseOfANewerServerAlone)
{
    const ScratchFolder folder;
    // The version stored in the file is far above any that the server knows. The temporary closes
    // the file before the server opens it.
    Database(folder.path() + "/kelvaro.sqlite").executeScript("PRAGMA user_version = 999");
    EXPECT_THAT([&] { Server(optionsFor(folder)).port(); },
                ::testing::ThrowsMessage<std::runtime_error>(HasSubstr("newer")));
}

TEST(Shell, MailGoesToTheOutboxOrThroughTheProgram)
{
    const ScratchFolder folder;
    const Server server(optionsFor(folder));
    signUp(server.port(), "ada_lovelace");
    TcpClient(server.port())
        .request("POST", "/password/remind", "", R"({"email":"ada_lovelace@example.org"})");
    // With no mail program set, the message ends up in a file under the data folder, so looking
    // through all its bytes finds it.
    EXPECT_NE(folder.allBytes().find("To: ada_lovelace@example.org\nSubject: "), std::string::npos);

    const std::string program = folder.path() + "/sendmail";
    std::ofstream(program) << "#!/bin/sh\n{ echo \"$@\"; cat; } > \"$0.out\"\n";
    chmod(program.c_str(), S_IRWXU);
    const Mail mail{"ada@example.org", "Hello", "Text\n"};
    pipeToSendmail(mail, program);
    EXPECT_THAT(readFile(program + ".out").value(),
                ::testing::MatchesRegex("-t -i\nTo: ada@example.org\n.*\n\nText\n"));
    // The first program starts but exits with a failure, and the second cannot be started; both
    // must reach the caller as an exception.
    EXPECT_THROW(pipeToSendmail(mail, "false"), std::runtime_error);
    EXPECT_THROW(pipeToSendmail(mail, folder.path() + "/missing"), std::runtime_error);
}

TEST(CommandLine, ReadsAddressesAndRefusesMistakes)
{
    using Words = std::vector<std::string_view>;
    // An IPv6 address needs brackets to set its colons apart from the one before the port. The
    // host is kept without them.
    const ServerOptions options =
        parseCommandLine(Words{"--data", "d", "--listen", "[::1]:80", "--premium", "all"});
    EXPECT_EQ(std::pair(options.host, options.port), std::pair(std::string("::1"), std::uint16_t{80}));
    EXPECT_TRUE(options.premium.everyone);
    // With only a port given, the server listens on the local machine alone.
    EXPECT_EQ(parseCommandLine(Words{"--data", "d", "--listen", ":0"}).host, "127.0.0.1");

    // The flag takes a list and may be repeated; the addresses add up in the order given.
    EXPECT_THAT(parseCommandLine(
                    Words{"--data", "d", "--trusted-proxy", "127.0.0.1,::1", "--trusted-proxy", "10.0.0.2"})
                    .trustedProxies,
                ::testing::ElementsAre("127.0.0.1", "::1", "10.0.0.2"));

    // In turn: no data folder, a flag without its value, an incomplete "--port", a port above
    // 65,535, a proxy given by name and not by address, and a share of connections that is zero or
    // not a number.
    for (const Words& words : {Words{}, Words{"--data"}, Words{"--data", "d", "--port"},
                               Words{"--data", "d", "--listen", "host:70000"},
                               Words{"--data", "d", "--trusted-proxy", "proxy.example.org"},
                               Words{"--data", "d", "--connections-per-address", "0"},
                               Words{"--data", "d", "--connections-per-address", "many"}})
        EXPECT_THROW(parseCommandLine(words), std::invalid_argument);
}

} // namespace
} // namespace kelvaro::server
