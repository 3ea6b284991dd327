// The upright bar at the side of the board that fills with one player's points.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "features/duel/player.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::duel {

/// Its origin is its foot. GAME_MAX_POINTS fill it.
class ScoreBar : public Group {
public:
    /// On that player's side of the duel's board, showing `score` in yellow.
    ScoreBar(Stage& stage, Game& game, Player player, int score);

    /// A right answer: the bar turns green and grows to the new total.
    void growTo(int score, Millis time);
    /// A wrong answer or none: the whole bar flashes red.
    void flashRed(Millis time);
    /// Turns yellow again after `growTo`.
    void settle(Millis time);
    /// The total has changed without a new answer: the bar takes its height and keeps its colour.
    void showScore(int score, Millis time);

private:
    Image& addPiece(const char* picture);
    double heightOf(int score) const;

    Game& game_;
    Image& red_;
    Image& green_;
    Image& yellow_;
};

} // namespace kelvaro::duel
