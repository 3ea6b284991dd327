// The screen of a random duel, against another player or the computer, which counts for the season.
#pragma once

#include "features/duel/rounds/duel_screen.h"

namespace kelvaro {
struct DuelResultParams;
}

namespace kelvaro::duel {

class RandomDuelScreen : public DuelScreen {
public:
    RandomDuelScreen(Stage& stage, Game& game);

private:
    void willShow() override;
    void answerScored(Player player) override;
    void endGameBehaviour(EndReason reason) override;
    void learnWhatGivingUpBooked(std::function<void(std::optional<DuelResult>)> told) override;

    DuelResultParams bookSeason(DuelEnding ending);
    bool mayShowAdvert(EndReason reason, const DuelResultParams& result) const;

    /// The stored record itself. One that replaces it during the duel may already count the duel.
    std::shared_ptr<UserProfile> previous_profil_;
    Millis timeStartPlaying_{};
};

} // namespace kelvaro::duel
