#include "server/core/storage/seen_store.h"

namespace kelvaro::server {

std::vector<QuestionId> SeenStore::seenBy(UserId user)
{
    std::vector<QuestionId> questions;
    for (const std::int64_t question :
         database_.numbers("SELECT question FROM seen_questions WHERE account = ? ORDER BY seen DESC", user))
        questions.emplace_back(question);
    return questions;
}

void SeenStore::see(UserId user, const std::vector<QuestionId>& questions)
{
    for (const QuestionId& question : questions) {
        database_.execute("INSERT INTO seen_questions VALUES (?1, ?2,"
                          " (SELECT coalesce(max(seen), 0) + 1 FROM seen_questions WHERE account = ?1))"
                          " ON CONFLICT DO UPDATE SET seen = excluded.seen",
                          user, question.number());
    }
    database_.execute("DELETE FROM seen_questions WHERE account = ?1 AND seen <= (SELECT seen FROM"
                      " seen_questions WHERE account = ?1 ORDER BY seen DESC LIMIT 1 OFFSET ?2)",
                      user, std::int64_t{remembered});
}

} // namespace kelvaro::server
