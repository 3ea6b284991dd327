// The card of a friend duel's results: each player's face, score, right answers and average time.
#pragma once

#include "engine/display/group.h"
#include "ui/params/friend_duel_result_params.h"

namespace kelvaro {
struct Game;
}

namespace kelvaro::friends {

/// Its origin is the middle of its top edge. The player is on the left half, the friend on the right.
class DuelSummary : public Group {
public:
    DuelSummary(Stage& stage, Game& game, const FriendDuelResultParams& duel);
};

} // namespace kelvaro::friends
