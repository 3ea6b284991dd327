// The words in the middle of the screen that announce a round.
#pragma once

#include "engine/display/group.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::duel {

class RoundTitle : public Group {
public:
    /// "Round 3", or "Last round" for the one that counts double.
    enum class Kind { numbered, doublePoints };

    /// At the stage's centre, fading in.
    RoundTitle(Stage& stage, Game& game, int round, Kind kind, Millis fadeTime);

    /// Fades the second line in: "Get ready!" or "Double points!".
    void addSubtitle(Millis fadeTime);

private:
    Game& game_;
    Kind kind_;
};

} // namespace kelvaro::duel
