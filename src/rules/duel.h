// A duel as the server creates it, and the answers that its players exchange.
#pragma once

#include "rules/category.h"
#include "rules/constants.h"
#include "rules/ids.h"
#include "rules/record.h"

#include <array>
#include <vector>

namespace kelvaro {

/// Answers are known by the keys 1 to 4.
inline constexpr int noAnswer = 0;
inline constexpr int rightAnswer = 1;
inline constexpr int answersPerQuestion = 4;

/// Country codes, or city codes for capitals. The first is the right one.
struct Answers {
    std::array<std::string, answersPerQuestion> values;

    /// The answer under a key from 1 to 4.
    const std::string& at(int key) const { return values.at(static_cast<std::size_t>(key - 1)); }
    void members(JsonValue& json);
};

struct QuestionRecord {
    QuestionId id;
    Category type = Category::unknown;
    std::string question; ///< A country code, or a photo's address.
    Answers answers;
    std::optional<std::string> tips;
    int nbCorrectAnswers = 0;
    int nbAnswers = 0;
    UnknownMembers unknown;

    bool isPlayable() const;
    void members(JsonValue& json);
};

/// How well a computer opponent plays.
enum class BotBehaviour { random, winning, loosing };

constexpr std::array<std::string_view, 3> wireNames(BotBehaviour)
{
    return {"random", "winning", "loosing"};
}

struct PlayerRecord {
    UserId id = 0;
    std::string username;
    std::string avatar;
    std::string country;
    std::string city;
    int division = bottomDivision;
    bool bot = false;
    bool premium = false;
    int score = 0; ///< What the duel starts from.
    int nbGames = 0;
    int nbWins = 0;
    int nbDraws = 0;
    std::optional<BotBehaviour> behave; ///< Chosen by the game, for a computer opponent.
    UnknownMembers unknown;

    int nbLosses() const { return nbGames - nbWins - nbDraws; }
    void members(JsonValue& json);
};

struct GameCreated {
    DuelId id;
    std::string secret;
    Category category = Category::unknown;
    double assetsVersion = 0; ///< The version of the name lists that the questions need.
    std::vector<QuestionRecord> data;
    PlayerRecord player1; ///< Whoever receives the record.
    PlayerRecord player2;
    UnknownMembers unknown;

    /// It has an id and questions, each with a subject and four answers.
    bool isPlayable() const;
    void members(JsonValue& json);
};

/// One player's answer in one round. Decoding holds `time` within the round and turns a stray key into
/// `noAnswer`.
struct RoundAnswer {
    int answer = noAnswer;
    std::chrono::milliseconds time = TIME_ROUND;
    int index = -1; ///< The round, from 0; -1 when the sender named none.

    void members(JsonValue& json);
};

/// What a player sends on the duel's channel.
struct GameAnswer {
    int answer = noAnswer;
    std::chrono::milliseconds time = TIME_ROUND;
    int index = -1;
    DuelId gameId;
    UserId userId = 0;
    std::optional<RoundAnswer> opponentAnswer; ///< The computer opponent's, which this player's game drew.

    RoundAnswer own() const { return {answer, time, index}; }
    void members(JsonValue& json);
};

/// Remembers a question so that it can be reported later.
struct QuestionRef {
    QuestionId id;

    void members(JsonValue& json);
};

std::vector<QuestionRef> questionRefs(const std::vector<QuestionRecord>& questions);

} // namespace kelvaro
