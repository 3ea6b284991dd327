// One server and any number of players, on one virtual clock and from one seed.
#pragma once

#include "rig/world/player.h"
#include "rig/world/test_server.h"

#include <list>

namespace kelvaro::rig {

struct WorldOptions {
    std::uint64_t seed = 1;
    ServerOptions server;
    /// For players who are not given a device of their own.
    DeviceOptions device;
};

struct PlayerOptions {
    std::optional<DeviceOptions> device;
    bool premium = false;
    /// Links the account to the social stand-in, where all are each other's friends, under the player's name.
    bool social = false;
    /// Changes the account on the server before the game starts.
    std::function<void(UserProfile&)> edit;
};

class World {
public:
    static constexpr const char* password = "secret-word";

    explicit World(const WorldOptions& options = {});
    ~World();

    Timeline timeline;
    TestServer server;

    /// A device on which the game has never run.
    Player& newDevice(const std::optional<DeviceOptions>& device = {});

    /// Makes an account that nobody is playing on, and returns its session token. A name has 6 to 15
    /// characters.
    std::string makeAccount(const std::string& name, const PlayerOptions& options = {});

    /// A player whose device holds a session from an earlier run. The game is not running yet.
    Player& returning(const std::string& name, const PlayerOptions& options = {});

    /// The same, on the home screen.
    Player& signedIn(const std::string& name = "Camille", const PlayerOptions& options = {});

    /// "Camille" and "marco_88", on their home screens and in each other's lists.
    std::pair<Player&, Player&> twoFriends(const PlayerOptions& options = {});

    /// Makes the owner of that session token and the player of that name friends.
    void befriend(const std::string& token, const std::string& name);

    void wait(Millis time) { timeline.run(time); }

private:
    DeviceOptions device_;
    Random random_;
    std::list<Player> players_;
};

} // namespace kelvaro::rig
