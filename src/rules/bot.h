// The computer opponent: who it seems to be and how it answers.
#pragma once

#include "rules/duel.h"
#include "rules/profile.h"

#include <span>

namespace kelvaro {

class Random;

/// The countries that have a file of names, "data/bots/" + the code in small letters + ".json".
inline constexpr std::array<std::string_view, 12> botCountries{"BR", "CA", "DE", "ES", "FI", "FR",
                                                               "IT", "NO", "SE", "TR", "GB", "US"};

/// Gender, a name, a city code and a second name; the Turkish file has the last two the other way round.
using BotIdentityRow = std::vector<std::string>;

struct BotIdentity {
    std::string country;
    std::string city;
    std::string username;
    Gender gender = Gender::male;
};

/// Someone from the first thousand `rows` of that country's file. Nothing when the row drawn is incomplete.
std::optional<BotIdentity> drawBotIdentity(Random& random, std::string_view country,
                                           std::span<const BotIdentityRow> rows);

struct BotStats {
    int wins = 0;
    int draws = 0;
    int losses = 0;
};

/// A believable record for a player of that division.
BotStats GET_RANDOM_BOT_STATS(Random& random, int division);

/// An upper-case code for the shuffle that precedes an opponent's reveal.
std::string_view GET_RANDOM_COUNTRY(Random& random);

/// A player on a winning streak tends to meet a strong computer, one on a losing streak a weak one.
BotBehaviour chooseBotBehaviour(Random& random, int currentStreak);

/// Gives `bot` the identity, and draws its record, avatar and behaviour to suit the player it meets.
void dressBot(Random& random, PlayerRecord& bot, const BotIdentity& identity, const UserStatistics& player);

/// Accuracy offsets are in percentage points.
struct BotOffsets {
    std::chrono::milliseconds win_time_offset;
    int win_good_offset;
    std::chrono::milliseconds loose_time_offset;
    int loose_good_offset;
};

const BotOffsets& GET_OFFSETS(int division);

struct BotAnswer {
    int id = noAnswer;                  ///< The answer's key.
    std::chrono::milliseconds timing{}; ///< The time that is scored and sent.
};

BotAnswer GET_BOT_ANSWER(Random& random, BotBehaviour behaviour, int division,
                         const QuestionRecord& question);

/// What the computer does in one round.
struct BotMove {
    RoundAnswer answer;
    std::chrono::milliseconds shownAfter{}; ///< From the round's start; a little off the answer's own time.
};

/// Draws the answer for the round `index` and the moment to show it. Too late a moment means no answer.
BotMove drawBotMove(Random& random, const PlayerRecord& bot, const QuestionRecord& question, int index);

} // namespace kelvaro
