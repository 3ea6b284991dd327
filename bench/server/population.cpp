/*
 * Writes made-up accounts, sessions and friendships straight through the storage layer, without
 * sign-up requests. A stub host supplies the clock and the token material and ignores everything
 * else asked of it. Accounts come first, since sessions and friendships refer to them by id.
 */
#include "server/population.h"

#include "loopback/messages.h"
#include "rules/random.h"
#include "server/core/storage/storage.h"
#include "server/core/support/secrets.h"

namespace kelvaro::server {
namespace {

constexpr int friendsMadeEach = 2;
constexpr int highestScore = 200'000;

/// Storage needs only the time and secrets.
class StorageHost : public Host {
public:
    Instant now() const override { return std::chrono::floor<Duration>(std::chrono::system_clock::now()); }
    // Derives its result from a counter, "1" on the first call and "2" on the second, so each run
    // repeats the sequence of the one before.
    std::string secretBytes(std::size_t count) override
    {
        return fingerprint(std::to_string(++drawn_)).substr(0, count);
    }
    SteadyTime steadyNow() const override
    {
        return std::chrono::floor<Duration>(std::chrono::steady_clock::now());
    }
    void wakeAt(SteadyTime) override {}
    // Neither function is ever called, so nothing done here may depend on background work
    // finishing.
    void runInBackground(std::function<void()>, std::function<void()>) override {}
    void runWrite(std::function<void()>, std::function<void()>) override {}
    void sendMail(const Mail&) override {}
    void send(SocketId, std::string) override {}
    void close(SocketId, int) override {}
    void log(std::string_view) override {}

private:
    int drawn_ = 0;
};

} // namespace

std::vector<std::string> populate(const std::string& dataFolder, const Population& population)
{
    const Settings settings{.databaseFile = dataFolder + "/kelvaro.sqlite"};
    StorageHost host;
    Storage storage(settings, host);
    Random random(1);
    std::vector<std::string> tokens;
    // One transaction spans all the rows, which spares the database a commit for every insert.
    storage.database.transaction([&] {
        UserProfile profile{.avatar = freeAvatar(), .country = "FR"};
        for (int number = 1; number <= population.accounts; ++number) {
            profile.username = "player_" + std::to_string(number);
            profile.statistics.totalScore = random.between(0, highestScore);
            storage.accounts.create(profile);
        }
        // Counts on ids running from 1 in order of creation, so the folder should hold no accounts
        // beforehand and `sessions` should not exceed `accounts`. The first token is then user
        // 1's.
        for (UserId user = 1; user <= population.sessions; ++user) {
            tokens.push_back(makeToken(host));
            storage.credentials.openSession(user, tokens.back());
            for (int made = 0; made < (user == 1 ? population.friendsOfFirst : friendsMadeEach); ++made)
                storage.friends.befriend(user, random.between(1, population.sessions), FriendSource::regular);
        }
    });
    return tokens;
}

} // namespace kelvaro::server
