// The two players of a random duel side by side, with their names and scores.
#pragma once

#include "engine/display/group.h"
#include "ui/avatar/avatar_loader.h"
#include "ui/kit/label.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::duel {

struct Finisher {
    std::string username;
    std::string avatar;
    int score = 0;
};

/// The signed-in player with that score.
Finisher ownFinisher(const Game& game, int score);

/// The size at which both texts fit the frame, so that neither player's looks the larger.
double commonFontSize(const Stage& stage, const LayoutFrame& frame, const std::string& one,
                      const std::string& other);

/// Its origin lies between the two avatars. It shows the final scores until told otherwise.
class ResultPlayers : public Group {
public:
    ResultPlayers(Stage& stage, Game& game, Point position, const Finisher& own, const Finisher& opponent);

    /// Shows `step` out of `steps` of both scores, rounded down.
    void showScores(int step, int steps);

private:
    struct Score {
        Label* label;
        int total;
    };

    std::vector<Score> scores_;
};

} // namespace kelvaro::duel
