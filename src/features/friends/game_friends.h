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
    void learnWhatGivingUpBooked(std::function<void(std::optional<DuelResult>)> told) override;
    void endCutOff(EndReason reason) override;
    void showBookedResults(DuelResult booked) override;

    const FriendStatsEntry& bookHeadToHead(DuelResult result);
    /// Asks the server for the record against this friend; `told` gets none when it cannot say in time.
    void askHeadToHead(std::function<void(const FriendStatsEntry*)> told);
    void showResults(DuelResult result, const FriendStatsEntry& record, EndReason reason);
};

} // namespace kelvaro::friends
