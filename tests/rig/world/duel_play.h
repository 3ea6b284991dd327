// Plays the rounds of a duel, or of a training game, by touching the answer buttons.
#pragma once

#include "rig/world/player.h"

namespace kelvaro::rig {

/// What a player does in a round, and how long after its buttons have come.
struct Move {
    enum class Choice { right, wrong, none };

    Choice choice = Choice::right;
    Millis after = 500ms;
};

/// The default earns the most that an answer can.
constexpr Move rightAfter(Millis time = 500ms)
{
    return {Move::Choice::right, time};
}

constexpr Move wrongAfter(Millis time = 500ms)
{
    return {Move::Choice::wrong, time};
}

inline constexpr Move timeOut{Move::Choice::none};

/// Waits until an answer can be given.
Player& waitForButtons(Player& player);

/// Each round, waits for the buttons and makes the move. Returns as soon as the last one has been made.
Player& playRounds(Player& player, Move move, int rounds = 1);
/// The same for two players, each at their own pace.
void playRounds(Player& first, Move firstMove, Player& second, Move secondMove, int rounds = 1);

/// Plays all six rounds of a duel that is on its way, and waits for the screen that follows it.
Player& playDuel(Player& player, Move move = rightAfter());
void playDuel(Player& first, Move firstMove, Player& second, Move secondMove);

/// Questions of that category from the real bank, between the player and a computer opponent.
GameCreated sampleDuel(const Player& player, Category category);

/// Opens a duel's screen without any matchmaking or channel. What the player sends goes nowhere.
Player& openDuel(Player& player, const GameCreated& duel, ScreenId<DuelStartParams> screen = screens::game);

/// Makes it look as if the opponent in such a duel had answered.
Player& opponentAnswers(Player& player, const RoundAnswer& answer);

} // namespace kelvaro::rig
