// Everyone's total score and division, held in memory so that a rank costs no scan of the accounts.
#pragma once

#include "rules/constants.h"

#include <array>
#include <vector>

namespace kelvaro::server {

class Database;

struct Standing {
    int totalScore = 0;
    int division = bottomDivision;
};

class Standings {
public:
    explicit Standings(Database& database);

    void add(Standing standing);
    void change(Standing before, Standing after);

    /// From 1. Equal scores share a rank.
    int rankOf(int totalScore) const;
    int players() const { return static_cast<int>(scores_.size()); }
    int playersIn(int division) const { return byDivision_[divisionRow(division)]; }

private:
    std::vector<int> scores_; ///< Highest first.
    std::array<int, NB_DIVISONS> byDivision_{};
};

} // namespace kelvaro::server
