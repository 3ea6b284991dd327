#include "server/core/storage/seen_store.h"

#include <algorithm>
#include <utility>

namespace kelvaro::server {
namespace {

/// (seen, question) for each question kept for a player.
using Kept = std::vector<std::pair<std::int64_t, std::int64_t>>;

/// In no order. The key leads with the account, so this is one pass over the player's rows; having SQLite
/// sort them, or find the latest again for each question met, walked them all once more each time.
Kept keptFor(Database& database, UserId user)
{
    Kept kept;
    for (Rows rows = database.query("SELECT seen, question FROM seen_questions WHERE account = ?", user);
         rows.next();)
        kept.emplace_back(rows.number(0), rows.number(1));
    return kept;
}

} // namespace

std::vector<QuestionId> SeenStore::seenBy(UserId user)
{
    Kept kept = keptFor(database_, user);
    std::ranges::sort(kept, std::greater<>());
    std::vector<QuestionId> questions;
    questions.reserve(kept.size());
    for (const auto& [seen, question] : kept)
        questions.emplace_back(question);
    return questions;
}

void SeenStore::see(UserId user, const std::vector<QuestionId>& questions)
{
    Kept kept = keptFor(database_, user);
    std::int64_t latest = 0;
    for (const auto& [seen, question] : kept)
        latest = std::max(latest, seen);
    for (const QuestionId& question : questions) {
        database_.execute(
            "INSERT INTO seen_questions VALUES (?1, ?2, ?3) ON CONFLICT DO UPDATE SET seen = excluded.seen",
            user, question.number(), ++latest);
        const std::int64_t number = question.number().value_or(0); // a question without one failed above
        if (const auto found = std::ranges::find(kept, number, &Kept::value_type::second);
            found != kept.end())
            found->first = latest;
        else
            kept.emplace_back(latest, number);
    }
    if (std::ssize(kept) <= remembered)
        return;
    // The oldest beyond `remembered`: orders are never shared, since each one met is given a new latest.
    const auto forgotten = kept.begin() + static_cast<std::ptrdiff_t>(kept.size() - remembered);
    std::ranges::nth_element(kept, forgotten);
    for (auto oldest = kept.begin(); oldest != forgotten; ++oldest)
        database_.execute("DELETE FROM seen_questions WHERE account = ? AND question = ?", user,
                          oldest->second);
}

} // namespace kelvaro::server
