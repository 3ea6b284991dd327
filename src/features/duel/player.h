// The two sides of a duel, as one game sees them.
#pragma once

namespace kelvaro::duel {

enum class Player { user, opponent };

/// One value for each side.
template <class Value>
struct PerPlayer {
    Value user;
    Value opponent;

    Value& operator[](Player player) { return player == Player::user ? user : opponent; }
    const Value& operator[](Player player) const { return player == Player::user ? user : opponent; }
};

} // namespace kelvaro::duel
