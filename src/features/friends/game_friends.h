// The screen of a duel between friends, which counts only for their head-to-head record.
#pragma once

#include "features/duel/rounds/duel_screen.h"

namespace kelvaro::friends {

class FriendDuelScreen : public duel::DuelScreen {
public:
    FriendDuelScreen(Stage& stage, Game& game);

private:
    void willShow() override;
    void answerScored(duel::Player player) override;
    void endGameBehaviour(EndReason reason) override;
    void learnWhetherGivingUpCounts(std::function<void(bool)> told) override;

    const FriendStatsEntry& bookHeadToHead(DuelResult result);
};

} // namespace kelvaro::friends
