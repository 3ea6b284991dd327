// What duels add up to outside the profiles: counts by opponent, by category and by question.
#pragma once

#include "rules/replies.h"
#include "rules/scoring.h"
#include "server/core/storage/database.h"

namespace kelvaro::server {

class TallyStore {
public:
    explicit TallyStore(Database& database) : database_(database) {}

    /// From the side of `user`, and without the opponent's avatar. All zero when the two never met.
    HeadToHead headToHead(UserId user, UserId opponent);
    void countFriendDuel(UserId user, UserId opponent, DuelResult result);

    /// The friends and former friends whom `user` has played most.
    std::vector<UserId> opponentsOf(UserId user, int most);

    void countAnswer(UserId user, Category category, const QuestionId& question, int answer);
    std::vector<CategoryStats> categoriesOf(UserId user);
    void forgetCategoriesOf(UserId user);

    /// Fills in how often the question has been answered, and answered right.
    void addCounts(QuestionRecord& question);

    /// Kept for the operator, once for each player and question.
    void report(const QuestionId& question, UserId user);

private:
    Database& database_;
};

} // namespace kelvaro::server
