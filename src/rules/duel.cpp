/*
 * Maps duels, questions, players and answers to and from JSON. Each `members` lists its keys once
 * for both directions, and nested records are handled by their own `members`. A duel's playability
 * rests on that of its questions.
 */
#include "rules/duel.h"

#include "rules/json.h"

#include <algorithm>

namespace kelvaro {

namespace {

// Serves `RoundAnswer` and `GameAnswer`, which share these three fields but no base class.
template <class Answer>
void answerMembers(JsonValue& json, Answer& record)
{
    json("answer", record.answer);
    json("time", record.time, std::chrono::milliseconds::zero(), std::chrono::milliseconds(TIME_ROUND));
    json("index", record.index);
    // Applies to reading alone, so writing leaves the record untouched. A received key of 7 or -1
    // becomes 0; 1 to 4 stay.
    if (json.isReading() && (record.answer < rightAnswer || record.answer > answersPerQuestion))
        record.answer = noAnswer;
}

} // namespace

void Answers::members(JsonValue& json)
{
    // Keys are one above the array index: `values[0]`, the right answer, goes under "1" and
    // `values[3]` under "4".
    for (std::size_t index = 0; index < values.size(); ++index)
        json(std::to_string(index + 1), values[index]);
}

bool QuestionRecord::isPlayable() const
{
    return !question.empty() && std::ranges::none_of(answers.values, &std::string::empty);
}

void QuestionRecord::members(JsonValue& json)
{
    json("id", id);
    json("type", type);
    json("question", question);
    json("answers", answers);
    json("tips", tips);
    json("nbCorrectAnswers", nbCorrectAnswers);
    json("nbAnswers", nbAnswers);
    json.rest(unknown);
}

void PlayerRecord::members(JsonValue& json)
{
    json("id", id);
    json("username", username);
    json("avatar", avatar);
    json("country", country);
    json("city", city);
    json("division", division, topDivision, bottomDivision);
    json("bot", bot);
    json("premium", premium);
    json("score", score);
    json("nbGames", nbGames);
    json("nbWins", nbWins);
    json("nbDraws", nbDraws);
    json("behave", behave);
    json.rest(unknown);
}

bool GameCreated::isPlayable() const
{
    // `all_of` holds for an empty list, so a duel without questions has to be ruled out
    // separately.
    return !id.empty() && !data.empty() && std::ranges::all_of(data, &QuestionRecord::isPlayable);
}

void GameCreated::members(JsonValue& json)
{
    json("id", id);
    json("secret", secret);
    json("category", category);
    json("assetsVersion", assetsVersion);
    json("data", data);
    json("player1", player1);
    json("player2", player2);
    json.rest(unknown);
}

void RoundAnswer::members(JsonValue& json)
{
    answerMembers(json, *this);
}

void GameAnswer::members(JsonValue& json)
{
    answerMembers(json, *this);
    json("gameId", gameId);
    json("userId", userId);
    json("opponentAnswer", opponentAnswer);
}

void QuestionRef::members(JsonValue& json)
{
    json("id", id);
}

// Keeps the order and any duplicates. The ids are copied, so the result does not depend on the
// questions staying alive.
std::vector<QuestionRef> questionRefs(const std::vector<QuestionRecord>& questions)
{
    std::vector<QuestionRef> refs;
    refs.reserve(questions.size());
    for (const QuestionRecord& question : questions)
        refs.push_back({question.id});
    return refs;
}

} // namespace kelvaro
