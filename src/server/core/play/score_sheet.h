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

    /// False, and nothing changes, when that side has already answered in that round.
    bool record(Side side, const RoundAnswer& answer, SteadyTime now);

    const Answers& answersOf(Side side) const { return answers_.at(side); }
    int scoreOf(Side side) const;
    bool isComplete() const;

    /// The side that has given fewer answers than the other.
    std::optional<Side> waitedFor() const;

    /// Whether the players' screens have moved on from the first round, so that leaving loses the duel.
    bool isPastFirstRound(SteadyTime now) const;

    /// How long the players' screens will have shown a duel whose last answer comes now.
    std::chrono::seconds timePlayed(SteadyTime now) const;

private:
    int countOf(Side side) const;

    std::array<Answers, 2> answers_;
    std::optional<SteadyTime> firstQuestionAt_;
    std::optional<SteadyTime> secondRoundAt_;
};

} // namespace kelvaro::server
