// Draws questions as games receive them: with this server's addresses, the counts of past answers, and
// captions in each player's language.
#pragma once

#include "server/core/content/question_bank.h"
#include "server/core/settings.h"
#include "server/core/storage/tally_store.h"

#include <map>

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

    /// Keeps the language that `user`'s device last named; one that no caption is written in means English.
    /// It lasts while the server runs: games name their language again each time they sign in.
    void hearLanguage(UserId user, const std::string& language)
    {
        if (bank().speaks(language))
            languages_[user] = language;
        else
            languages_.erase(user);
    }

    /// `questions` as `user` reads them: each caption in the language that the device named.
    std::vector<QuestionRecord> forPlayer(std::vector<QuestionRecord> questions, UserId user) const
    {
        const auto found = languages_.find(user);
        bank().caption(questions, found == languages_.end() ? "en" : found->second);
        return questions;
    }

private:
    const Settings& settings_;
    TallyStore& tallies_;
    Random& random_;
    std::map<UserId, std::string> languages_;
};

} // namespace kelvaro::server
