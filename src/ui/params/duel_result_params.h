// What a booked random duel hands to its results screen.
#pragma once

#include "rules/category.h"
#include "rules/season.h"

namespace kelvaro {

/// The stored profile already holds the duel when the results open.
struct DuelResultParams : SeasonOutcome {
    DuelId gameID;
    int userScore = 0;
    int opponentScore = 0;
    std::string opponentUsername;
    std::string opponentAvatar;
    Category category = Category::unknown;
    /// The results screen is to show a full-screen advert.
    bool showAd = false;
};

} // namespace kelvaro
