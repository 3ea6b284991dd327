/*
 * Makes up a computer opponent and plays its rounds. An identity is drawn from rows of names, then
 * `dressBot` copies it into a player record with results, an avatar and a behaviour. In each round
 * that behaviour and the bot's division set accuracy and speed, from which an answer and the
 * moment to show it are drawn. The tables by division are constant, and all chance comes from the
 * `Random` passed in.
 */
#include "rules/bot.h"

#include "rules/avatar_model.h"
#include "rules/random.h"

#include <algorithm>

namespace kelvaro {

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;

struct Range {
    int low;
    int high;

    int draw(Random& random) const { return random.between(low, high); }
};

struct RecordRanges {
    Range wins;
    Range losses;
};

// One row for each division, picked by `divisionRow`. Wins and losses are drawn independently of
// each other.
constexpr std::array<RecordRanges, NB_DIVISONS> recordRanges{{
    {{46, 60}, {20, 40}},
    {{40, 45}, {16, 35}},
    {{34, 39}, {13, 31}},
    {{28, 33}, {10, 27}},
    {{22, 27}, {8, 23}},
    {{16, 21}, {6, 20}},
    {{11, 15}, {5, 17}},
    {{7, 10}, {3, 12}},
    {{3, 6}, {2, 9}},
    {{0, 2}, {0, 6}},
}};

// Each row holds the winning time and accuracy offsets, then the losing ones. They grow down the
// table, the losing ones faster: 500 ms and 5 points against 1000 ms and 10 in the last row.
constexpr std::array<BotOffsets, NB_DIVISONS> offsets{{
    {250ms, 1, 250ms, 1},
    {300ms, 1, 400ms, 2},
    {325ms, 2, 500ms, 3},
    {350ms, 2, 600ms, 4},
    {375ms, 3, 700ms, 5},
    {400ms, 3, 800ms, 6},
    {425ms, 4, 850ms, 7},
    {450ms, 4, 900ms, 8},
    {475ms, 5, 950ms, 9},
    {500ms, 5, 1000ms, 10},
}};

struct Skill {
    double usualAccuracy; ///< In percent, for a question without statistics.
    int accuracyOffset;
    Range baseMs;
    milliseconds timeOffset;
};

// A winning bot gains accuracy and loses time, a losing one the reverse; the random one ignores
// the offsets. With the last row, a winning bot has 105 percent and 500 to 3500 ms before jitter.
Skill skillOf(BotBehaviour behaviour, const BotOffsets& by)
{
    switch (behaviour) {
    case BotBehaviour::winning: return {100, by.win_good_offset, {1000, 4000}, -by.win_time_offset};
    case BotBehaviour::loosing: return {50, -by.loose_good_offset, {2000, 7500}, by.loose_time_offset};
    case BotBehaviour::random: break;
    }
    return {66, 0, {2000, 6500}, 0ms};
}

constexpr Range jitterMs{-1000, 1000};
constexpr Range showingShiftMs{250, 800};
constexpr milliseconds fastestAnswer = 500ms;
constexpr std::size_t rowsDrawnFrom = 1000;

} // namespace

std::optional<BotIdentity> drawBotIdentity(Random& random, std::string_view country,
                                           std::span<const BotIdentityRow> rows)
{
    // An index can only be drawn when there is at least one row.
    if (rows.empty())
        return std::nullopt;
    // A copy, so the swap below leaves the caller's rows alone.
    BotIdentityRow row = rows[random.index(std::min(rows.size(), rowsDrawnFrom))];
    if (row.size() < 4)
        return std::nullopt;
    // Puts the Turkish columns in the common order, so that the code below can read the city from
    // 2 and the second name from 3.
    if (country == "TR")
        std::swap(row[2], row[3]);
    return BotIdentity{.country = std::string(country),
                       .city = row[2],
                       .username = random.unit() > 0.5 ? row[3] : row[1],
                       .gender = row[0] == "female" ? Gender::female : Gender::male};
}

// Draws can only appear above 40 decided games. The first three rows always get there (at least 34
// + 13 = 47), and the last four never do (at most 15 + 17 = 32).
BotStats GET_RANDOM_BOT_STATS(Random& random, int division)
{
    constexpr int mostGamesWithoutDraw = 40;
    const RecordRanges& ranges = recordRanges[divisionRow(division)];
    BotStats stats{.wins = ranges.wins.draw(random), .losses = ranges.losses.draw(random)};
    if (stats.wins + stats.losses > mostGamesWithoutDraw) {
        // One chance in a hundred each for one draw and for two.
        const int roll = random.between(1, 100);
        // A roll of 1 gives one draw, 2 gives two, and the other 98 give none.
        stats.draws = roll <= 2 ? roll : 0;
    }
    return stats;
}

std::string_view GET_RANDOM_COUNTRY(Random& random)
{
    // Separate from `botCountries`: it lacks TR and holds codes such as JP that have no file of
    // names.
    static constexpr std::array<std::string_view, 20> countries{"US", "FR", "DE", "IT", "ES", "PT", "AU",
                                                                "JP", "CA", "GB", "SE", "NO", "CN", "IN",
                                                                "BR", "KR", "MX", "RU", "FI", "NL"};
    return random.pick(countries);
}

BotBehaviour chooseBotBehaviour(Random& random, int currentStreak)
{
    constexpr int shortestStreak = 3;
    const double chanceOfRandom = 0.5 + (currentStreak - shortestStreak) * 0.4 / 7;
    // Streaks shorter than 3 either way settle it without drawing a number. At a streak of exactly
    // 3 the chance of random behaviour is one half.
    if (std::abs(currentStreak) < shortestStreak || chanceOfRandom >= random.unit())
        return BotBehaviour::random;
    return currentStreak > 0 ? BotBehaviour::winning : BotBehaviour::loosing;
}

// `bot.division` must be set beforehand, because the record is drawn from it. The avatar goes by
// the player's division instead.
void dressBot(Random& random, PlayerRecord& bot, const BotIdentity& identity, const UserStatistics& player)
{
    bot.username = identity.username;
    bot.country = identity.country;
    bot.city = identity.city;
    const BotStats stats = GET_RANDOM_BOT_STATS(random, bot.division);
    bot.nbGames = stats.wins + stats.draws + stats.losses;
    bot.nbWins = stats.wins;
    bot.nbDraws = stats.draws;
    bot.avatar =
        AvatarModel::getRandomAvatar(random, {.gender = identity.gender, .division = player.division}).code;
    bot.behave = chooseBotBehaviour(random, player.currentStreak);
}

const BotOffsets& GET_OFFSETS(int division)
{
    return offsets[divisionRow(division)];
}

BotAnswer GET_BOT_ANSWER(Random& random, BotBehaviour behaviour, int division, const QuestionRecord& question)
{
    const Skill skill = skillOf(behaviour, GET_OFFSETS(division));
    // A question that nobody has answered correctly counts as one without statistics, so the usual
    // accuracy applies rather than 0 percent.
    const bool hasStatistics = question.nbAnswers > 0 && question.nbCorrectAnswers > 0;
    const double accuracy =
        skill.accuracyOffset +
        (hasStatistics ? 100.0 * question.nbCorrectAnswers / question.nbAnswers : skill.usualAccuracy);

    // The sum can leave the round's limits: 1000 ms less an offset of 500 and a jitter of 1000
    // gives -500, which the clamp below lifts to 500.
    milliseconds timing = milliseconds(skill.baseMs.draw(random)) + skill.timeOffset;
    timing += milliseconds(jitterMs.draw(random));
    const bool wrong = accuracy < random.unit() * 100;
    // The right answer has the lowest key, so wrong ones are drawn from the keys after it.
    return {wrong ? random.between(rightAnswer + 1, answersPerQuestion) : rightAnswer,
            std::clamp<milliseconds>(timing, fastestAnswer, TIME_ROUND)};
}

BotMove drawBotMove(Random& random, const PlayerRecord& bot, const QuestionRecord& question, int index)
{
    // A bot whose behaviour was not set plays as a random one.
    const BotAnswer drawn =
        GET_BOT_ANSWER(random, bot.behave.value_or(BotBehaviour::random), bot.division, question);
    const milliseconds shift(showingShiftMs.draw(random));
    // Only the moment of showing moves, by 250 to 800 ms either way; the scored time stays as
    // drawn.
    const milliseconds moment = drawn.timing + (random.between(0, 1) == 0 ? shift : -shift);
    if (moment >= TIME_ROUND)
        return {{noAnswer, TIME_ROUND, index}, TIME_ROUND};
    // An answer at 500 ms shifted by -800 would fall before the round's start, so it is shown at
    // 0.
    return {{drawn.id, drawn.timing, index}, std::max(moment, 0ms)};
}

} // namespace kelvaro
