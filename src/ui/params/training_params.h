// What the training screens hand to one another.
#pragma once

#include "rules/duel.h"

namespace kelvaro {

enum class Difficulty { easy, medium, hard };

struct TrainingConfig {
    /// Without one the server mixes all categories.
    std::optional<Category> slug;
    /// The number of rounds.
    int count = 6;
    Difficulty diff_ID = Difficulty::medium;
};

struct TrainingStartParams {
    TrainingConfig gameConfig;
    /// At least one question for each round.
    std::vector<QuestionRecord> gameInfos;
};

struct TrainingAnswer {
    /// The whole round's time when it ran out.
    std::chrono::milliseconds t{};
    bool good = false;
};

struct TrainingResultParams {
    std::vector<TrainingAnswer> answersData;
};

} // namespace kelvaro
