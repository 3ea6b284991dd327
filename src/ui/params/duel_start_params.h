// What matchmaking and the friend lobby hand to a duel screen. The photos travel in `SceneVariables`.
#pragma once

#include "rules/duel.h"

namespace kelvaro {

struct DuelStartParams {
    /// As received, with a computer opponent already dressed.
    GameCreated msg;
    DuelId GameID;
    /// An answer of the opponent that came before the hand-over, with the round that it names.
    std::optional<RoundAnswer> earlyOpponent;
};

} // namespace kelvaro
