#include "server/core/play/score_sheet.h"

#include "rules/scoring.h"

#include <algorithm>

namespace kelvaro::server {
namespace {

/// What the game shows before a round's question, and after its second answer: at least the shortest, and
/// about the typical.
constexpr Duration roundLeadIn{3100};
constexpr Duration shortestLeadOut{2400};
constexpr Duration roundLeadOut{2500};
/// Covers the way of the round's last answer to the screen and of the next answer back, and the two games'
/// rounds drifting apart by as much again.
constexpr Duration networkAllowance{3000};

} // namespace

bool ScoreSheet::record(Side side, const RoundAnswer& answer, SteadyTime now, Duration alongside)
{
    const auto index = static_cast<std::size_t>(answer.index);
    std::optional<RoundAnswer>& slot = answers_.at(side).at(index);
    if (slot)
        return false;
    RoundAnswer taken = answer;
    if (index > 0) {
        // A game begins a round only once both answers of the one before have come back to it. An answer
        // sooner than that still goes to the opponent, at the slowest time, which is worth least.
        const std::optional<SteadyTime> opens = opensAt(index);
        if (!opens || now + networkAllowance < *opens) {
            taken.time = TIME_ROUND;
        } else {
            const Duration seen = std::min<Duration>(now - *opens - networkAllowance, TIME_ROUND);
            if (std::max(taken.time, alongside) < seen)
                taken.time = seen;
        }
    }
    slot = taken;
    if (!firstQuestionAt_)
        firstQuestionAt_ = now - taken.time;
    if (answers_[0][index] && answers_[1][index])
        settledAt_[index] = now;
    if (answers_[0].front() && answers_[1].front()) {
        const SteadyTime begins = index == 0 ? now + roundLeadOut : now;
        secondRoundAt_ = std::min(secondRoundAt_.value_or(begins), begins);
    }
    return true;
}

std::optional<SteadyTime> ScoreSheet::opensAt(std::size_t index) const
{
    const std::optional<SteadyTime>& settled = settledAt_.at(index - 1);
    if (!settled)
        return std::nullopt;
    return *settled + shortestLeadOut + roundLeadIn;
}

int ScoreSheet::scoreOf(Side side) const
{
    int score = 0;
    for (const auto& given : answersOf(side)) {
        if (given)
            score += pointsForAnswer(given->answer, given->time, given->index + 1, questionsPerDuel);
    }
    return score;
}

bool ScoreSheet::isComplete() const
{
    return countOf(0) == questionsPerDuel && countOf(1) == questionsPerDuel;
}

std::optional<Side> ScoreSheet::waitedFor() const
{
    if (countOf(0) == countOf(1))
        return std::nullopt;
    return countOf(0) < countOf(1) ? 0 : 1;
}

bool ScoreSheet::isPastFirstRound(SteadyTime now) const
{
    return secondRoundAt_ && now >= *secondRoundAt_;
}

std::chrono::seconds ScoreSheet::timePlayed(SteadyTime now) const
{
    return std::chrono::floor<std::chrono::seconds>(roundLeadIn + (now - firstQuestionAt_.value_or(now)) +
                                                    roundLeadOut);
}

int ScoreSheet::countOf(Side side) const
{
    return static_cast<int>(std::ranges::count_if(answersOf(side), &std::optional<RoundAnswer>::has_value));
}

} // namespace kelvaro::server
