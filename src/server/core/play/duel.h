// One running duel.
#pragma once

#include "rules/events.h"
#include "rules/profile.h"
#include "server/core/play/score_sheet.h"
#include "server/core/support/timers.h"

namespace kelvaro::server {

enum class DuelKind { random, computer, friendly };

/// A copy of a duel is a record of it, to be booked elsewhere, and takes none of its timers along.
class DuelTimer : public Timer {
public:
    DuelTimer() = default;
    DuelTimer(const DuelTimer&) : Timer() {}
    DuelTimer(DuelTimer&& other) noexcept = default;
    DuelTimer& operator=(const DuelTimer&) = delete;
    DuelTimer& operator=(DuelTimer&& other) noexcept = default;
    DuelTimer& operator=(Timer&& timer) noexcept
    {
        Timer::operator=(std::move(timer));
        return *this;
    }
};

struct Seat {
    /// As the opponent's list of duels will show them. The id of a computer opponent is 0.
    SeasonGameEntry::Opponent player;

    /// Names the channel of this seat alone, so that the socket which joins it is known to be this player's.
    std::string secret;

    /// From the duel's creation until the player has left its channel; never for a computer opponent.
    bool held = false;
    std::optional<SocketId> socket;

    /// The opponent left while this player had no presence channel to be told on.
    std::optional<DuelVerdict> owedVerdict;
};

struct Duel {
    DuelId id;
    DuelKind kind = DuelKind::random;
    ChallengeId challenge; ///< Of a friendly duel.
    Category category = Category::unknown;
    std::vector<QuestionRef> questions;
    std::array<Seat, 2> seats;
    ScoreSheet sheet;

    /// Booked or void. It stays around until both players have left its channel.
    bool over = false;
    DuelTimer joining;
    DuelTimer watchdog;

    Side sideOf(UserId user) const { return seats[0].player.id == user ? 0 : 1; }
};

} // namespace kelvaro::server
