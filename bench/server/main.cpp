// Loads the real server over loopback: thousands of duels played to their end while passwords are hashed,
// thousands of players coming online at once, and a few hundred more duels, quiet and while other duels are
// made and booked beside them.
#include "loopback/folders.h"
#include "loopback/loopback.h"
#include "rules/requests.h"
#include "server/population.h"
#include "support/figures.h"

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <deque>
#include <filesystem>
#include <fstream>
#include <future>
#include <iostream>
#include <sstream>
#include <thread>

namespace kelvaro::server {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int accounts = 100'000;
constexpr int players = 8'000;
constexpr int ladderFriends = 200;
constexpr int ladderRequests = 300;
constexpr int presenceSockets = 16'000;
constexpr int openingLanes = 16;

/// Every socket of the bench comes from the one loopback address.
const std::vector<std::string> manySockets{"--connections-per-address", "40000"};
/// Played quiet, then again under churn, after the thousands.
constexpr int measuredDuels = 250;
constexpr int churningPairs = 32;
/// How long a churning pair stays after its first round, which the server then counts as played.
constexpr auto churnStay = 2600ms;

/// No game gets through a round any quicker.
constexpr std::chrono::microseconds roundTime = 6s;
/// For the few hundred: a round opens 2.5 s after the one before at the soonest.
constexpr std::chrono::microseconds measuredRoundTime = 3s;

struct Duellist {
    Duellist(std::uint16_t port, const std::string& token) : presence(port, presenceName(token), token) {}

    WebSocketClient presence;
    std::optional<WebSocketClient> duel;
};

/// In milliseconds.
struct RelayTimes {
    std::vector<double> all;
    std::vector<double> whileHashing;
};

/// In milliseconds. The last answer of a duel is the one upon which it is booked.
struct AnswerTimes {
    std::vector<double> others;
    std::vector<double> last;
    int churned = 0; ///< Duels made and booked beside them.
};

void require(const HttpResponse& response)
{
    if (response.status / 100 != 2)
        throw std::runtime_error("a request was refused: " + response.body);
}

void allowManySockets()
{
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    limit.rlim_cur = limit.rlim_max;
    if (limit.rlim_cur < 2 * players + 100 || setrlimit(RLIMIT_NOFILE, &limit) != 0)
        throw std::runtime_error("the limit on open files is too low for this bench");
}

std::vector<double> timeLadder(std::uint16_t port, const std::string& token)
{
    TcpClient http(port);
    std::vector<double> times;
    for (int request = 0; request < ladderRequests; ++request) {
        const auto start = Clock::now();
        require(http.request("GET", "/ladder", token));
        times.push_back(Milliseconds(Clock::now() - start).count());
    }
    return times;
}

/// Entries 0 and 1 are opponents, then 2 and 3, and so on.
std::deque<Duellist> startDuels(std::uint16_t port, const std::vector<std::string>& tokens)
{
    TcpClient http(port);
    std::deque<Duellist> duellists;
    for (const std::string& token : tokens) {
        duellists.emplace_back(port, token);
        require(http.request("POST", "/matchmaking", token));
        if (duellists.size() % 2 != 0)
            continue;
        for (auto each = duellists.end() - 2; each != duellists.end(); ++each) {
            const GameCreated game = each->presence.await(events::gameCreated);
            each->duel.emplace(port, DuelChannel{game.id, game.secret}.name());
        }
    }
    return duellists;
}

void logInUntilStopped(std::uint16_t port, const std::atomic<bool>& stop)
{
    TcpClient http(port);
    require(http.request("POST", "/users", "", signUpBody("hashed_again")));
    while (!stop)
        require(http.request("POST", "/sessions", "", encode(LoginRequest{"hashed_again", testPassword})));
}

std::vector<Clock::time_point> sendAnswers(std::deque<Duellist>& duellists, int index,
                                           std::chrono::microseconds spread)
{
    std::vector<Clock::time_point> sent;
    const auto start = Clock::now();
    for (std::size_t at = 0; at < duellists.size(); ++at) {
        WebSocketClient& socket = *duellists[at].duel;
        const int key = 1 + static_cast<int>(at % 3);
        const std::string answer = clientFrame(events::gameAnswer, socket.channel(), {key, 900ms, index});
        std::this_thread::sleep_until(start + at * spread / duellists.size());
        sent.push_back(Clock::now());
        socket.send(answer);

        // Nobody reads the presence sockets, so their pings would go unanswered.
        duellists[at].presence.send("", WebSocketClient::Opcode::pong);
    }
    return sent;
}

/// The sender never waits for a relay, so a stall counts against every answer that it holds up. Gives the
/// relay of each duellist's answer; those of odd entries come second in their duel.
std::vector<double> playRound(std::deque<Duellist>& duellists, int index,
                              std::chrono::microseconds spread = roundTime)
{
    auto sending = std::async(std::launch::async, sendAnswers, std::ref(duellists), index, spread);
    std::vector<Clock::time_point> received;
    for (std::size_t at = 0; at < duellists.size(); ++at) {
        duellists[at ^ 1U].duel->await(events::gameAnswer);
        received.push_back(Clock::now());
    }
    const std::vector<Clock::time_point> sent = sending.get();
    std::vector<double> times;
    for (std::size_t at = 0; at < sent.size(); ++at)
        times.push_back(Milliseconds(received[at] - sent[at]).count());
    return times;
}

void append(std::vector<double>& to, const std::vector<double>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}

RelayTimes playDuels(std::uint16_t port, std::deque<Duellist>& duellists)
{
    constexpr int hashingRounds = 2;
    RelayTimes times;
    std::atomic<bool> stop = false;
    std::future<void> logins = std::async(std::launch::async, logInUntilStopped, port, std::cref(stop));
    try {
        for (int index = 0; index < hashingRounds; ++index)
            append(times.whileHashing, playRound(duellists, index));
    } catch (...) {
        stop = true;
        throw;
    }
    stop = true;
    logins.get();

    times.all = times.whileHashing;
    for (int index = hashingRounds; index < questionsPerDuel; ++index)
        append(times.all, playRound(duellists, index));
    return times;
}

/// Plays duels as two friends would who part after the first round: a challenge, its acceptance, a round and
/// a parting, which books the duel, after which both wait for the profile that says so. Gives how many.
int churn(std::uint16_t port, const std::array<std::string, 2>& tokens, const std::array<UserId, 2>& ids,
          const std::atomic<bool>& stop)
{
    int played = 0;
    TcpClient http(port);
    std::array<Duellist, 2> pair{Duellist(port, tokens[0]), Duellist(port, tokens[1])};
    require(http.request("POST", "/friends", tokens[0],
                         encode(AddFriendRequest{.friends = {"player_" + std::to_string(ids[1])}})));
    while (!stop) {
        for (const std::size_t side : {0, 1})
            require(
                http.request("POST", "/matchmaking/users/" + std::to_string(ids[1 - side]), tokens[side]));
        for (Duellist& each : pair) {
            const GameCreated game = each.presence.await(events::gameCreated);
            each.duel.emplace(port, DuelChannel{game.id, game.secret}.name());
        }
        for (Duellist& each : pair)
            each.duel->send(clientFrame(events::gameAnswer, each.duel->channel(), {1, 900ms, 0}));
        for (Duellist& each : pair)
            each.duel->await(events::gameAnswer);
        std::this_thread::sleep_for(churnStay);
        for (Duellist& each : pair)
            each.duel.reset();
        for (Duellist& each : pair)
            each.presence.await(events::userInfo);
        ++played;
    }
    return played;
}

/// Duels of the given players, from the first of them: `measuredDuels` played while `churners` churn.
AnswerTimes playMeasured(std::uint16_t port, const std::vector<std::string>& tokens, std::size_t first,
                         int churners)
{
    const auto from = tokens.begin() + static_cast<std::ptrdiff_t>(first);
    std::deque<Duellist> duellists = startDuels(port, {from, from + 2 * measuredDuels});
    std::atomic<bool> stop = false;
    std::vector<std::future<int>> churning;
    for (int pair = 0; pair < churners; ++pair) {
        const std::size_t at = first + 2 * measuredDuels + 2 * static_cast<std::size_t>(pair);
        const std::array<UserId, 2> ids{static_cast<UserId>(at + 1), static_cast<UserId>(at + 2)};
        churning.push_back(std::async(std::launch::async, churn, port, std::array{tokens[at], tokens[at + 1]},
                                      ids, std::cref(stop)));
    }
    AnswerTimes times;
    try {
        std::this_thread::sleep_for(churnStay);
        for (int index = 0; index < questionsPerDuel; ++index) {
            const std::vector<double> round = playRound(duellists, index, measuredRoundTime);
            for (std::size_t at = 0; at < round.size(); ++at) {
                const bool last = index == questionsPerDuel - 1 && at % 2 == 1;
                (last ? times.last : times.others).push_back(round[at]);
            }
        }
    } catch (...) {
        stop = true;
        throw;
    }
    stop = true;
    for (std::future<int>& pair : churning)
        times.churned += pair.get();
    return times;
}

double peakMegabytes(pid_t process)
{
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string word; status >> word;) {
        if (double kibibytes = 0; word == "VmHWM:" && status >> kibibytes)
            return kibibytes * 1024 / 1e6;
    }
    return NAN;
}

double cpuSeconds(pid_t process)
{
    std::ifstream stat("/proc/" + std::to_string(process) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name may hold spaces, so the fields are counted from the parenthesis that closes it.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int number = 3; fields >> field && number <= 15; ++number)
        ticks += number >= 14 ? std::stod(field) : 0;
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Opening {
    double seconds = 0;
    double cpuSecondsEach = 0;
};

/// Opens a presence socket for each token, so many lanes at a time, each until the profile or the refusal
/// has come; all of them stay open until the last has.
Opening openPresence(const std::string& folder, const std::vector<std::string>& tokens, bool refused)
{
    const ServerProcess server(folder, manySockets);
    std::vector<std::deque<WebSocketClient>> open(openingLanes);
    const double cpuBefore = cpuSeconds(server.pid());
    const auto start = Clock::now();
    std::vector<std::future<void>> lanes;
    for (std::size_t lane = 0; lane < open.size(); ++lane) {
        lanes.push_back(std::async(std::launch::async, [&, lane] {
            for (std::size_t at = lane; at < tokens.size(); at += open.size()) {
                WebSocketClient& socket =
                    open[lane].emplace_back(server.port(), presenceName(tokens[at]), tokens[at]);
                if (refused)
                    socket.await(events::clientDisconnected);
                else
                    socket.await(events::userInfo);
            }
        }));
    }
    for (std::future<void>& lane : lanes)
        lane.get();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    return {seconds, (cpuSeconds(server.pid()) - cpuBefore) / static_cast<double>(tokens.size())};
}

double openFiles(pid_t process)
{
    using std::filesystem::directory_iterator;
    return static_cast<double>(
        std::distance(directory_iterator("/proc/" + std::to_string(process) + "/fd"), {}));
}

/// Against players whose tokens are refused: the sockets, frames and signatures without the accounts.
void measurePresence(const std::string& folder, std::vector<std::string> tokens, bench::Figures& figures)
{
    tokens.resize(presenceSockets);
    std::vector<std::string> refused;
    for (std::size_t number = 0; number < tokens.size(); ++number)
        refused.push_back("refused_" + std::to_string(number));
    const Opening control = openPresence(folder, refused, true);
    const Opening players = openPresence(folder, tokens, false);

    // A player's account, friends and profile may cost at most as much again as the socket, its frames and
    // the signature. That is still less than a general-purpose server of the protocol spends on each such
    // socket, with no account behind it, on the machines this runs on.
    constexpr double asMuchAgain = 2;
    constexpr double microseconds = 1e6;
    figures.atMost("open and subscribe 16,000 presence sockets, x refused", players.seconds / control.seconds,
                   asMuchAgain, "x");
    bench::Figures::beside("with their accounts", players.seconds, "s");
    bench::Figures::beside("with refused tokens", control.seconds, "s");
    figures.atMost("server CPU per presence subscription, x refused",
                   players.cpuSecondsEach / control.cpuSecondsEach, asMuchAgain, "x");
    bench::Figures::beside("with its account", players.cpuSecondsEach * microseconds, "us");
    bench::Figures::beside("with a refused token", control.cpuSecondsEach * microseconds, "us");
}

int measure()
{
    allowManySockets();
    const ScratchFolder folder;
    constexpr int measuredPlayers = 2 * (2 * measuredDuels + 2 * churningPairs);
    const std::vector<std::string> tokens = populate(
        folder.path(), {accounts, std::max(players + measuredPlayers, presenceSockets), ladderFriends});
    bench::Figures figures;
    measurePresence(folder.path(), tokens, figures);
    const ServerProcess server(folder.path(), manySockets);

    figures.atMost("ladder of 100,000 accounts, 99th percentile",
                   bench::percentile(timeLadder(server.port(), tokens[0]), 99), 10, "ms");

    std::deque<Duellist> duellists = startDuels(server.port(), {tokens.begin(), tokens.begin() + players});
    const RelayTimes times = playDuels(server.port(), duellists);
    figures.atLeast("sockets still open after 4,000 duels", openFiles(server.pid()), 2 * players, "sockets");
    figures.atMost("server's peak memory", peakMegabytes(server.pid()), 128, "MB");
    figures.atMost("answer relayed, 99th percentile", bench::percentile(times.all, 99), 5, "ms");
    figures.atMost("answer relayed while hashing, 99th percentile", bench::percentile(times.whileHashing, 99),
                   5, "ms");
    duellists.clear();

    // Each as a share of its control, so that it means the same on any machine.
    const AnswerTimes quiet = playMeasured(server.port(), tokens, players, 0);
    const AnswerTimes busy =
        playMeasured(server.port(), tokens, players + measuredPlayers / 2, churningPairs);
    const auto all = [](const AnswerTimes& times) {
        std::vector<double> both = times.others;
        append(both, times.last);
        return both;
    };
    bench::Figures::beside("duels made and booked beside those under churn", busy.churned, "duels");
    // A 99th percentile of a few hundred relays moves with whatever else the machine does: it is shown only.
    for (const auto& [name, percent] : {std::pair{"median", 50.0}, std::pair{"99th percentile", 99.0}}) {
        const std::string of = std::string(", ") + name;
        const double quietAll = bench::percentile(all(quiet), percent);
        const double busyAll = bench::percentile(all(busy), percent);
        const std::array<std::pair<std::string, double>, 3> ratios{{
            {"relayed under churn / quiet" + of, busyAll / quietAll},
            {"last answer of a duel / others, quiet" + of,
             bench::percentile(quiet.last, percent) / bench::percentile(quiet.others, percent)},
            {"last answer of a duel / others, churn" + of,
             bench::percentile(busy.last, percent) / bench::percentile(busy.others, percent)},
        }};
        bench::Figures::beside(("relayed quiet" + of).c_str(), quietAll, "ms");
        bench::Figures::beside(("relayed under churn" + of).c_str(), busyAll, "ms");
        for (std::size_t at = 0; at < ratios.size(); ++at) {
            const auto& [row, ratio] = ratios[at];
            if (percent < 99)
                figures.atMost(row.c_str(), ratio, at == 0 ? 2 : 1.5, "");
            else
                bench::Figures::beside(row.c_str(), ratio, "");
        }
    }
    return figures.exitCode();
}

} // namespace
} // namespace kelvaro::server

int main()
{
    try {
        return kelvaro::server::measure();
    } catch (const std::exception& failure) {
        std::cerr << "server_bench: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
