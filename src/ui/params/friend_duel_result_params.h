// What a friend duel hands to its results screen.
#pragma once

#include "rules/category.h"
#include "rules/ids.h"
#include "rules/scoring.h"

#include <vector>

namespace kelvaro {

struct FriendDuelResultParams {
    struct Player {
        int score = 0;
        /// Right or not, in round order. The two players' lists may differ in length after one has left.
        std::vector<bool> answers;
        /// A time-out counts as the whole round. Zero without answers.
        std::chrono::duration<double, std::milli> averageTime{};
    };

    /// With the head-to-head record after this duel, seen from the player.
    struct Opponent : Player {
        UserId id = 0;
        std::string username;
        std::string avatar;
        int w = 0;
        int d = 0;
        int l = 0;
        int nbGames = 0;
    };

    DuelResult result = DuelResult::lost;
    DuelId gameID;
    Category category = Category::unknown;
    Player player1;
    Opponent player2;
};

} // namespace kelvaro
