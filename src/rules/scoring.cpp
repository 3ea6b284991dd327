/*
 * Turns an answer and its time into points, and the end of a duel into a result and its season
 * points. The functions keep no state, so equal input gives equal output.
 */
#include "rules/scoring.h"

#include "rules/duel.h"

#include <algorithm>

namespace kelvaro {

int getScoreForTime(std::chrono::milliseconds time)
{
    using namespace std::chrono;
    // Clamping keeps a negative or late time within the round. The rest is rounded up: after 2500
    // ms of a 10-second round, 7500 ms are left and earn 8.
    const milliseconds left = TIME_ROUND - std::clamp<milliseconds>(time, 0ms, TIME_ROUND);
    return static_cast<int>(ceil<seconds>(left).count());
}

int pointsForAnswer(int answer, std::chrono::milliseconds time, int round, int rounds)
{
    constexpr int pointsForBeingRight = 10;
    if (answer != rightAnswer)
        return 0;
    // Right after 2500 ms gives 10 + 8 = 18 points, or 36 in the last round.
    return (pointsForBeingRight + getScoreForTime(time)) * (round == rounds ? 2 : 1);
}

DuelResult duelResult(DuelEnding ending, int userScore, int opponentScore)
{
    if (ending != DuelEnding::playedOut)
        return ending == DuelEnding::opponentLeft ? DuelResult::won : DuelResult::lost;
    if (userScore == opponentScore)
        return DuelResult::drawn;
    return userScore > opponentScore ? DuelResult::won : DuelResult::lost;
}

int seasonPoints(DuelResult result)
{
    switch (result) {
    case DuelResult::won: return PTS_GAME_WIN;
    case DuelResult::drawn: return PTS_GAME_DRAW;
    // A loss leaves the switch for the return below, which also gives every path a value.
    case DuelResult::lost: break;
    }
    return PTS_GAME_LOSE;
}

} // namespace kelvaro
