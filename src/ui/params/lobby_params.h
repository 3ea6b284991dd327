// What the friend duel's lobby is opened with.
#pragma once

#include "rules/duel.h"

namespace kelvaro {

/// The friend who is waited for.
struct LobbyOpponent {
    UserId id = 0;
    std::string username;
    std::string avatar;
    /// Duels that the two have played, when the opener knows.
    std::optional<int> nbGames;
};

struct LobbyParams {
    LobbyOpponent player2;
    /// The challenge to withdraw when the player leaves.
    ChallengeId invitID;
    /// The duel, when it was created before the lobby opened. The lobby fills in both players' ids itself.
    std::optional<GameCreated> game_created;
};

} // namespace kelvaro
