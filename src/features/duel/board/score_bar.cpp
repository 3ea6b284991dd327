/*
 * Stacks three coloured pieces over a background, all anchored at their foot, and shows each state
 * through their heights and alphas. Green and yellow carry the score, while red keeps full height
 * and appears only in a flash. After a right answer growTo lets green grow with yellow hidden, and
 * settle then fades one into the other.
 */
#include "features/duel/board/score_bar.h"

#include "features/duel/board/board_frames.h"
#include "ui/kit/slice_image.h"

#include <algorithm>

namespace kelvaro::duel {
namespace {

constexpr double growingAlpha = 0.5;
constexpr double flashAlpha = 0.9;

Point footOf(const Game& game, Player player)
{
    return boardFrame(game, player == Player::user ? "grp_score_bar_user" : "grp_score_bar_oponent")
        .position();
}

} // namespace

ScoreBar::ScoreBar(Stage& stage, Game& game, Player player, int score)
    : Group(stage, footOf(game, player)), game_(game), red_(addPiece("images/game/bar_red.png")),
      green_(addPiece("images/game/bar_green.png")), yellow_(addPiece("images/game/bar_yellow.png"))
{
    Image& background =
        sliceImage::newImage(*this, "images/game/bar_bg.png", boardFrame(game, "img_bg_score_bar"));
    background.anchor = anchors::bottom;
    // The pieces were added in the initializer list, so the background must go behind them.
    background.toBack();

    red_.height = heightOf(GAME_MAX_POINTS);
    green_.height = yellow_.height = heightOf(score);
    yellow_.alpha = score > 0 ? 1 : 0;
}

void ScoreBar::growTo(int score, Millis time)
{
    yellow_.alpha = 0;
    // Takes its new height at once while hidden, so settle has only to fade it in.
    yellow_.height = heightOf(score);
    green_.alpha = growingAlpha;
    sliceImage::changeSize(green_, heightOf(score), time);
}

void ScoreBar::showScore(int score, Millis time)
{
    yellow_.height = heightOf(score);
    sliceImage::changeSize(green_, heightOf(score), time);
}

void ScoreBar::flashRed(Millis time)
{
    red_.animate({.time = time / 2, .easing = easing::outQuint, .alpha = flashAlpha},
                 [this, time] { red_.animate({.time = time / 2, .easing = easing::inQuint, .alpha = 0}); });
}

void ScoreBar::settle(Millis time)
{
    // A bar without points has no yellow to bring back.
    if (yellow_.height > 0)
        yellow_.animate({.time = time, .alpha = 1});
    green_.animate({.time = time, .alpha = 0});
}

Image& ScoreBar::addPiece(const char* picture)
{
    Image& piece = sliceImage::newImage(*this, picture, boardFrame(game_, "img_score_bars"));
    piece.anchor = anchors::bottom;
    piece.alpha = 0;
    return piece;
}

// Scores outside the range are clamped: with a maxH of 200, half the points give 100, a negative
// score 0 and one above the maximum 200.
double ScoreBar::heightOf(int score) const
{
    return boardFrame(game_, "img_score_bars")["maxH"] * std::clamp(score, 0, GAME_MAX_POINTS) /
           GAME_MAX_POINTS;
}

} // namespace kelvaro::duel
