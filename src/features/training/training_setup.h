// What the three training screens agree on: the difficulties and the number of rounds.
#pragma once

#include "ui/params/training_params.h"

namespace kelvaro::training {

inline constexpr int mostRounds = 15;

struct DifficultyRange {
    const char* label;
    /// On the question bank's scale of 0 to 100.
    int min;
    int max;
    const char* analyticsName;
};

inline constexpr std::array<DifficultyRange, 3> TRAINING_DIFFICULTY_RANGES{{
    {"TRAINING_EASY", 0, 35, "easy"},
    {"TRAINING_MEDIUM", 35, 65, "medium"},
    {"TRAINING_HARD", 65, 100, "hard"},
}};

constexpr const DifficultyRange& rangeOf(Difficulty difficulty)
{
    return TRAINING_DIFFICULTY_RANGES.at(static_cast<std::size_t>(difficulty));
}

} // namespace kelvaro::training
