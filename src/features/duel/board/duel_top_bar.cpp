/*
 * Lays out both players and the timer from the board's layout section, then offers small updates
 * while the duel runs. One table of frame names and alignments lets the same code build the left
 * and the right side. The bar runs no clock and counts no points: its owner passes in scores and
 * seconds, and drives the two rings through their accessors.
 */
#include "features/duel/board/duel_top_bar.h"

#include "features/duel/board/board_frames.h"
#include "ui/avatar/round_avatar.h"
#include "ui/kit/palette.h"

namespace kelvaro::duel {
namespace {

constexpr double faintRingAlpha = 0.5;

struct PlayerLook {
    std::string_view avatar;
    std::string_view ring;
    std::string_view name;
    std::string_view score;
    TextAlign align;
    Keep keep;
};

// The entries follow the order of PerPlayer, the user first and the opponent second. Swapping them
// would exchange the sides of the bar.
constexpr PerPlayer<PlayerLook> looks{
    {"img_avatar_user", "img_mask_avatar_user", "lb_username1", "lb_score_user", TextAlign::Left, Keep::Yes},
    {"img_avatar_opponent", "img_mask_avatar_opponent", "lb_username2", "lb_score_opponent", TextAlign::Right,
     Keep::No}};

} // namespace

DuelTopBar::DuelTopBar(Stage& stage, Game& game, const PlayerRecord& user, const PlayerRecord& opponent)
    : Group(stage, boardFrame(game, "grp_top_bar").position())
{
    add<Image>("images/game/topbar.png", boardFrame(game, "top_bar")).anchor = anchors::top;
    addTimer(game);
    addPlayer(game, Player::user, user);
    addPlayer(game, Player::opponent, opponent);
}

void DuelTopBar::updateScore(Player player, int score)
{
    scores_[player]->setText(std::to_string(score));
}

void DuelTopBar::showCountdown(std::chrono::seconds left)
{
    // Takes whole seconds, so a caller with a finer time has to choose how to round it.
    lb_question_time_->setText(std::to_string(left.count()));
}

void DuelTopBar::addPlayer(Game& game, Player player, const PlayerRecord& record)
{
    const PlayerLook& look = looks[player];
    // A plain pointer to a child of this group. The constructor fills it for both players, so
    // `avatar` can dereference it without a test.
    avatars_[player] = &add<RoundAvatar>(
        game.avatars, boardFrame(game, look.avatar), record.avatar,
        RoundAvatarOptions{.keep = look.keep, .ringDiameter = boardFrame(game, look.ring).w});
    add<Label>(record.username, boardFrame(game, look.name),
               LabelStyle{.align = look.align, .fit = Fit::Ellipsis});
    scores_[player] = add<Label>(std::to_string(record.score), boardFrame(game, look.score),
                                 LabelStyle{.color = palette::amber, .align = look.align});
}

void DuelTopBar::addTimer(const Game& game)
{
    const LayoutFrame circle = boardFrame(game, "img_timer_circle");
    const double radius = circle["r"];
    const LayoutFrame back = boardFrame(game, "img_bg_timer");
    // Half the width as corner radius turns the square backing into a disc.
    add<Rectangle>(back, palette::navy, back.w / 2);
    // The layout stores a radius, whereas the box needs full sides: a radius of 40 gives 80 by 80.
    add<Image>("images/game/timer.png", Box{circle.x, circle.y, 2 * radius, 2 * radius});

    const GaugeLook look{"images/game/ring.png", "images/game/ring_half.png", "images/game/ring_quarter.png"};
    solidRing_ = add<RoundRing>(circle.position(), radius, look);
    // Both rings share one centre, radius and look. The half-transparent one can therefore run on
    // over the same track after the solid one has stopped.
    faintRing_ = add<RoundRing>(circle.position(), radius, look);
    faintRing_->alpha = faintRingAlpha;
    // Shows the full round time until the first showCountdown.
    lb_question_time_ = add<Label>(std::to_string(TIME_ROUND.count()), boardFrame(game, "lb_question_time"));
}

} // namespace kelvaro::duel
