// The bar above a duel: both players with their scores, and between them the countdown in its two rings.
#pragma once

#include "features/duel/board/round_ring.h"
#include "features/duel/player.h"
#include "rules/duel.h"
#include "ui/kit/label.h"

namespace kelvaro {
struct Game;
class RoundAvatar;
} // namespace kelvaro

namespace kelvaro::duel {

class DuelTopBar : public Group {
public:
    /// Shows the name, avatar and starting score of each record.
    DuelTopBar(Stage& stage, Game& game, const PlayerRecord& user, const PlayerRecord& opponent);

    RoundAvatar& avatar(Player player) const { return *avatars_[player]; }
    void updateScore(Player player, int score);
    void showCountdown(std::chrono::seconds left);

    /// The solid ring stops at a round's first answer, and the faint one at its second.
    RoundRing& firstAnswerRing() const { return *solidRing_; }
    RoundRing& secondAnswerRing() const { return *faintRing_; }

private:
    void addPlayer(Game& game, Player player, const PlayerRecord& record);
    void addTimer(const Game& game);

    PerPlayer<RoundAvatar*> avatars_{};
    PerPlayer<Ref<Label>> scores_;
    Ref<Label> lb_question_time_;
    Ref<RoundRing> solidRing_;
    Ref<RoundRing> faintRing_;
};

} // namespace kelvaro::duel
