// Draws questions as games receive them: with this server's addresses and the counts of past answers.
#pragma once

#include "server/core/content/question_bank.h"
#include "server/core/settings.h"
#include "server/core/storage/tally_store.h"

namespace kelvaro::server {

class QuestionSource {
public:
    QuestionSource(const Settings& settings, TallyStore& tallies, Random& random)
        : settings_(settings), tallies_(tallies), random_(random)
    {
    }

    const QuestionBank& bank() const { return *settings_.questions; }

    std::vector<QuestionRecord> draw(const QuestionWishes& wishes)
    {
        std::vector<QuestionRecord> questions = bank().draw(wishes, random_, settings_.publicUrl);
        for (QuestionRecord& question : questions)
            tallies_.addCounts(question);
        return questions;
    }

private:
    const Settings& settings_;
    TallyStore& tallies_;
    Random& random_;
};

} // namespace kelvaro::server
