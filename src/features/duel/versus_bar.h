// The top bar over the wheel, which shows both players where the duel's own bar will.
#pragma once

#include "features/duel/player_panel.h"

namespace kelvaro::duel {

class VersusBar : public Group {
public:
    /// What stands under each name.
    enum class Details { RecordAndCountry, FlagAndRecord };

    /// Its origin is its centre.
    VersusBar(Stage& stage, Game& game, const Contestant& player, const Contestant& opponent,
              Details details);

private:
    struct Row {
        double y;
        PicturePtr playerIcon, opponentIcon;
        Size iconSize;
        std::string playerText, opponentText;
    };

    void addPlayer(Seat seat, const Contestant& who, double nameY);
    void addRow(const Row& row);
    void addDetail(Seat seat, const Row& row, double font);
    /// Where the seat's texts begin, beside its avatar.
    double textX(Seat seat) const;

    Game& game_;
    LayoutFrame frame_;
};

} // namespace kelvaro::duel
