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
    void endCutOff(EndReason reason) override;
    bool isBookedAsPlayedOut(DuelResult booked, bool decided) const override;
    void showBookedResults(DuelResult booked) override;

    /// Both scores as booked, when they are not those of the tallies here.
    DuelResultParams bookSeason(DuelEnding ending, std::optional<std::pair<int, int>> scores = {});
    void openResults(EndReason reason, std::optional<std::pair<int, int>> scores);
    bool mayShowAdvert(EndReason reason, const DuelResultParams& result) const;

    /// The stored record itself. One that replaces it during the duel may already count the duel.
    std::shared_ptr<UserProfile> previous_profil_;
    Millis timeStartPlaying_{};
    /// This duel in the season's list of the profile that came after the game left it.
    std::optional<SeasonGameEntry> booked_;
};

} // namespace kelvaro::duel
