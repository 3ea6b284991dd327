/*
 * Counting is done by upserts: the first event inserts a row with a count of one, and later ones
 * add to it in the same statement, so no read has to come first. The reading methods query the
 * same tables and take columns by position, so a SELECT list and the indexes passed to smallNumber
 * must change together.
 */
#include "server/core/storage/tally_store.h"

namespace kelvaro::server {

HeadToHead TallyStore::headToHead(UserId user, UserId opponent)
{
    Rows row = database_.query(
        "SELECT games, wins, draws FROM head_to_head WHERE account = ? AND opponent = ?", user, opponent);
    if (!row.next())
        return {.opponent = {opponent}};
    return {{opponent}, row.smallNumber(0), row.smallNumber(1), row.smallNumber(2)};
}

void TallyStore::countFriendDuel(UserId user, UserId opponent, DuelResult result)
{
    // The two comparisons count as 1 or 0: a win adds 1 to games and wins, a loss to games alone.
    // Only the row seen from `user` changes, so the opponent's side takes a call of its own.
    database_.execute("INSERT INTO head_to_head VALUES (?1, ?2, 1, ?3, ?4)"
                      " ON CONFLICT DO UPDATE SET games = games + 1, wins = wins + ?3, draws = draws + ?4",
                      user, opponent, result == DuelResult::won, result == DuelResult::drawn);
}

std::vector<UserId> TallyStore::opponentsOf(UserId user, int most)
{
    // Equal numbers of games fall back to the lower id, which keeps the order the same from call
    // to call.
    return database_.numbers(
        "SELECT opponent FROM head_to_head WHERE account = ? ORDER BY games DESC, opponent LIMIT ?", user,
        most);
}

void TallyStore::countAnswer(UserId user, Category category, const QuestionId& question, int answer)
{
    // One answer feeds two tables, so both statements belong in one transaction: a failure between
    // them would otherwise leave the category counted and the question not.
    database_.execute("INSERT INTO category_counts VALUES (?1, ?2, 1, ?3)"
                      " ON CONFLICT DO UPDATE SET answers = answers + 1, correct = correct + ?3",
                      user, wireName(category), answer == rightAnswer);
    database_.execute("INSERT INTO question_counts VALUES (?1, 1, ?2)"
                      " ON CONFLICT DO UPDATE SET answers = answers + 1, correct = correct + ?2",
                      question.number(), answer == rightAnswer);
}

std::vector<CategoryStats> TallyStore::categoriesOf(UserId user)
{
    std::vector<CategoryStats> categories;
    Rows rows =
        database_.query("SELECT category, correct, answers FROM category_counts WHERE account = ?", user);
    while (rows.next()) {
        // A stored name that matches no category is passed over rather than failing the whole
        // list.
        if (const auto category = fromWireName<Category>(rows.text(0)))
            categories.push_back({*category, rows.smallNumber(1), rows.smallNumber(2)});
    }
    return categories;
}

void TallyStore::forgetCategoriesOf(UserId user)
{
    database_.execute("DELETE FROM category_counts WHERE account = ?", user);
}

void TallyStore::addCounts(QuestionRecord& question)
{
    Rows row = database_.query("SELECT correct, answers FROM question_counts WHERE question = ?",
                               question.id.number());
    // Without a row, the record keeps the counts it came with.
    if (row.next()) {
        question.nbCorrectAnswers = row.smallNumber(0);
        question.nbAnswers = row.smallNumber(1);
    }
}

void TallyStore::report(const QuestionId& question, UserId user)
{
    database_.execute("INSERT OR IGNORE INTO question_reports VALUES (?, ?)", question.number(), user);
}

} // namespace kelvaro::server
