#include "server/core/play/score_sheet.h"

#include "rules/scoring.h"

#include <algorithm>

namespace kelvaro::server {
namespace {

/// What the game shows before a round's question, and after its second answer.
constexpr Duration roundLeadIn{3100};
constexpr Duration roundLeadOut{2500};

} // namespace

bool ScoreSheet::record(Side side, const RoundAnswer& answer, SteadyTime now)
{
    std::optional<RoundAnswer>& slot = answers_.at(side).at(answer.index);
    if (slot)
        return false;
    slot = answer;
    if (!firstQuestionAt_)
        firstQuestionAt_ = now - answer.time;
    if (answers_[0].front() && answers_[1].front()) {
        const SteadyTime begins = answer.index == 0 ? now + roundLeadOut : now;
        secondRoundAt_ = std::min(secondRoundAt_.value_or(begins), begins);
    }
    return true;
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
