// Draws questions as games receive them: fresh to their players where the bank allows, with this server's
// addresses, the counts of past answers, and captions in each player's language.
#pragma once

#include "server/core/content/question_bank.h"
#include "server/core/settings.h"
#include "server/core/storage/writer.h"

#include <map>

namespace kelvaro::server {

class QuestionSource {
public:
    QuestionSource(const Settings& settings, Storage& storage, StorageWriter& writer, Random& random,
                   Host& host)
        : settings_(settings), storage_(storage), writer_(writer), random_(random), host_(host)
    {
    }

    const QuestionBank& bank() const { return *settings_.questions; }

    /// Spares, as far as the bank allows, the questions that any of `players` has seen lately, and has these
    /// ones remembered as seen by each of them.
    std::vector<QuestionRecord> draw(QuestionWishes wishes, std::span<const UserId> players)
    {
        static_assert(SeenStore::remembered < QuestionBank::mostSeen);
        for (const UserId player : players) {
            const std::vector<QuestionId> seen = storage_.seen.seenBy(player);
            for (std::size_t at = 0; at < seen.size(); ++at) {
                int& lately = wishes.seen[seen[at]];
                lately = std::max(lately, SeenStore::remembered - static_cast<int>(at));
            }
        }
        std::vector<QuestionRecord> questions = bank().draw(wishes, random_, settings_.publicUrl);
        for (QuestionRecord& question : questions)
            storage_.tallies.addCounts(question);
        remember(questions, {players.begin(), players.end()});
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
    void remember(const std::vector<QuestionRecord>& questions, std::vector<UserId> players)
    {
        if (players.empty())
            return;
        std::vector<QuestionId> ids;
        for (const QuestionRecord& question : questions)
            ids.push_back(question.id);
        writer_.write(
            [players = std::move(players), ids = std::move(ids)](Storage& storage) {
                for (const UserId player : players)
                    storage.seen.see(player, ids);
            },
            [this](const std::exception_ptr& failure) {
                try {
                    if (failure)
                        std::rethrow_exception(failure);
                } catch (const std::exception& reason) {
                    host_.log(std::string("the questions drawn were not remembered: ") + reason.what());
                }
            });
    }

    const Settings& settings_;
    Storage& storage_;
    StorageWriter& writer_;
    Random& random_;
    Host& host_;
    std::map<UserId, std::string> languages_;
};

} // namespace kelvaro::server
