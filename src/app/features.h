// Plugs every feature into a game: its screens, and what it provides to the others.
#pragma once

#include <memory>

namespace kelvaro {

struct Game;
class Invitations;

class Features {
public:
    explicit Features(Game& game);
    ~Features();

private:
    std::unique_ptr<Invitations> challengeQueue_;
};

} // namespace kelvaro
