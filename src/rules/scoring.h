// What an answer earns and who wins a duel.
#pragma once

#include <chrono>

namespace kelvaro {

/// The bonus for speed: 10 within the first second, one less for each further one, 0 when the time is up.
int getScoreForTime(std::chrono::milliseconds time);

/// The points for the answer key `answer` in round `round` (from 1) of `rounds`. The last counts double.
int pointsForAnswer(int answer, std::chrono::milliseconds time, int round, int rounds);

enum class DuelEnding { playedOut, opponentLeft, playerLeft };
enum class DuelResult { lost = 0, won = 1, drawn = 2 };

/// Whoever leaves loses, whatever the scores.
DuelResult duelResult(DuelEnding ending, int userScore, int opponentScore);

/// The season points that a result is worth.
int seasonPoints(DuelResult result);

} // namespace kelvaro
