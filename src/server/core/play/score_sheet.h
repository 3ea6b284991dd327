// The answers of both sides of one duel, and what follows from them.
#pragma once

#include "rules/duel.h"
#include "server/core/host.h"

namespace kelvaro::server {

/// 0 or 1. A computer opponent is always side 1.
using Side = std::size_t;
inline constexpr std::array<Side, 2> bothSides{0, 1};

constexpr Side otherSide(Side side)
{
    return 1 - side;
}

class ScoreSheet {
public:
    using Answers = std::array<std::optional<RoundAnswer>, questionsPerDuel>;

    /// False, and nothing changes, when that side has already answered in that round. A time that is far
    /// shorter than the server has seen pass since the round could begin is taken as that time, less an
    /// allowance for the network; an answer to a round that cannot have begun on that side's screen yet is
    /// taken at the slowest time. `alongside` is
    /// the latest other time that came in the same message: a game sends its answer against a computer only
    /// once both are known.
    bool record(Side side, const RoundAnswer& answer, SteadyTime now, Duration alongside = {});
    /// As recorded, which may be later than the answer claimed.
    const RoundAnswer& recorded(Side side, int index) const { return *answers_.at(side).at(index); }

    const Answers& answersOf(Side side) const { return answers_.at(side); }
    int scoreOf(Side side) const;
    int countOf(Side side) const;
    bool isComplete() const;

    /// The side that has given fewer answers than the other.
    std::optional<Side> waitedFor() const;

    /// Whether the players' screens have moved on from the first round, so that leaving loses the duel.
    bool isPastFirstRound(SteadyTime now) const;

    /// How long the players' screens will have shown a duel whose last answer comes now.
    std::chrono::seconds timePlayed(SteadyTime now) const;

private:
    /// The earliest moment at which a round after the first can begin on the screens.
    std::optional<SteadyTime> opensAt(std::size_t index) const;

    std::array<Answers, 2> answers_;
    /// When the second answer of each round came.
    std::array<std::optional<SteadyTime>, questionsPerDuel> settledAt_;
    std::optional<SteadyTime> firstQuestionAt_;
    std::optional<SteadyTime> secondRoundAt_;
};

} // namespace kelvaro::server
