// What goes wrong around the players: slow, lossy, garbling and dead networks, and a server that crashes.
#pragma once

#include "rig/world/world.h"

namespace kelvaro::rig {

class Mishaps {
public:
    Mishaps(World& world, Random& random) : world_(world), random_(random) {}

    enum class Garbling { Never, Sometimes };

    /// Starts one mishap for that player, or ends theirs.
    void strike(Player& player, Garbling garbling);

    /// Ends the player's mishaps, and starts the server if it is down.
    void heal(Player& player);

private:
    void loseRequests(FakeNetwork& network);
    void garbleTraffic(FakeNetwork& network);
    void garble(std::string& text);

    World& world_;
    Random& random_;
};

} // namespace kelvaro::rig
