// The results of a training game: the share of right answers, the mean time, and every round's capture.
#pragma once

#include "ui/params/training_params.h"
#include "ui/screen/screen.h"

namespace kelvaro {
class ScrollView;
struct GaugeLook;
} // namespace kelvaro

namespace kelvaro::training {

class TrainingResultsScreen : public Screen {
public:
    TrainingResultsScreen(Stage& stage, Game& game);

    void handleBack() override;

protected:
    void didShow() override { game.screens.removeScene(game.screens.previous()); }

private:
    struct Figure {
        std::string title;
        std::string text;
        double fontSize;
        /// From 0 to 100.
        int value;
    };

    void addFigures(Group& content);
    void addFigure(Group& column, const Figure& figure, const GaugeLook& look) const;
    void addDots(Group& content);
    void createMatchPointGroup(ScrollView& list);
    /// Rounds count from 1.
    void activeDot(int round);

    const std::vector<TrainingAnswer> gameData_;
    std::vector<DisplayObject*> dots_;
};

} // namespace kelvaro::training
