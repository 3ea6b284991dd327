// The three controls with which a training game is set up.
#pragma once

#include "engine/display/group.h"
#include "features/training/training_setup.h"
#include "ui/game.h"
#include "ui/kit/label.h"

namespace kelvaro::training {

/// Six icons, and below them the name of the chosen one.
class CategoryGrid : public Group {
public:
    CategoryGrid(Stage& stage, const Game& game);

    /// Nothing stands for the mix of all categories.
    std::optional<Category> chosen() const;

private:
    Point placeOf(std::size_t position) const;
    void selectIcon(std::size_t position);

    const Game& game_;
    const LayoutFrame grid_;
    const LayoutFrame name_;
    Image& stroke_;
    Image& block_;
    Label& label_;
    std::size_t selected_ = 0;
};

class RoundsSlider : public Group {
public:
    RoundsSlider(Stage& stage, const Game& game, int rounds);

    int currentRounds() const { return currentRounds_; }

private:
    void addMarker();
    void show(double knobX, int rounds);
    double step() const;

    const Game& game_;
    const LayoutFrame track_;
    Ref<Image> fill_;
    Ref<Group> knob_;
    Ref<Label> count_;
    int currentRounds_ = 0;
};

class DifficultySegments : public Group {
public:
    DifficultySegments(Stage& stage, const Game& game, Difficulty difficulty);

    Difficulty currentDiff() const { return currentDiff_; }

private:
    void selectDifficulty(Difficulty difficulty);

    std::array<Ref<Image>, TRAINING_DIFFICULTY_RANGES.size()> pictures_;
    std::array<Ref<Text>, TRAINING_DIFFICULTY_RANGES.size()> labels_;
    Difficulty currentDiff_ = Difficulty::medium;
};

} // namespace kelvaro::training
