// Raises and lowers the lost-connection overlay as the network goes and comes.
#pragma once

#include "services/reachability.h"

namespace kelvaro {

struct Game;

class ConnectionWatch {
public:
    explicit ConnectionWatch(Game& game);

    void start();

private:
    void handleUnreachable();
    void handleReachable();

    Game& game_;
    Reachability REACH_;
};

} // namespace kelvaro
