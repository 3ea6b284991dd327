#include "rules/avatar_model.h"
#include "rules/bot.h"
#include "rules/random.h"

#include <gtest/gtest.h>

namespace kelvaro {
namespace {

using namespace std::chrono_literals;

template <class Trial>
double percentOf(Trial trial)
{
    constexpr int trials = 10'000;
    int hits = 0;
    for (int count = 0; count < trials; ++count)
        hits += trial() ? 1 : 0;
    return 100.0 * hits / trials;
}

TEST(Bot, AccuracyFollowsTheQuestionTheBehaviourAndTheDivision)
{
    Random random(1);
    const auto accuracy = [&](BotBehaviour behaviour, int division, int rightOf100) {
        const QuestionRecord question{.nbCorrectAnswers = rightOf100, .nbAnswers = 100};
        return percentOf(
            [&] { return GET_BOT_ANSWER(random, behaviour, division, question).id == rightAnswer; });
    };
    EXPECT_NEAR(accuracy(BotBehaviour::random, 10, 80), 80, 1.5);
    EXPECT_NEAR(accuracy(BotBehaviour::winning, 10, 80), 85, 1.5);
    EXPECT_NEAR(accuracy(BotBehaviour::loosing, 10, 80), 70, 1.5);
    EXPECT_NEAR(accuracy(BotBehaviour::loosing, 1, 0), 49, 1.5);
    EXPECT_NEAR(accuracy(BotBehaviour::random, 1, 0), 66, 1.5);
    EXPECT_EQ(accuracy(BotBehaviour::winning, 1, 0), 100);
}

TEST(Bot, ShowsItsAnswerNearItsTimeOrNotAtAll)
{
    Random random(2);
    for (const BotBehaviour behaviour : {BotBehaviour::winning, BotBehaviour::loosing}) {
        const double silent = percentOf([&] {
            const BotMove move = drawBotMove(random, {.behave = behaviour}, {}, 3);
            const auto shift = std::chrono::abs(move.shownAfter - move.answer.time);
            EXPECT_TRUE(move.answer.time >= 500ms && move.shownAfter >= 0ms && move.answer.index == 3);
            if (move.answer.answer == noAnswer)
                EXPECT_TRUE(move.answer.time == TIME_ROUND && move.shownAfter == TIME_ROUND);
            else
                EXPECT_TRUE(shift >= 250ms && shift <= 800ms && move.shownAfter < TIME_ROUND);
            return move.answer.answer == noAnswer;
        });
        EXPECT_LT(silent, 1);
    }
}

TEST(Bot, BehaviourLeansAgainstThePlayersStreak)
{
    Random random(3);
    const auto chance = [&](int streak, BotBehaviour behaviour) {
        return percentOf([&] { return chooseBotBehaviour(random, streak) == behaviour; });
    };
    EXPECT_NEAR(chance(3, BotBehaviour::winning), 50, 1.5);
    EXPECT_NEAR(chance(-4, BotBehaviour::loosing), 90, 1.5);
    EXPECT_EQ(chance(-6, BotBehaviour::loosing), 100);
    for (const int streak : {-2, 2, 12})
        EXPECT_EQ(chance(streak, BotBehaviour::random), 100) << streak;
}

TEST(Bot, IsDressedFromItsCountrysNamesAndItsDivision)
{
    Random random(4);
    const std::vector<BotIdentityRow> rows{{"female", "Ada", "Ece", "izm"}};
    EXPECT_EQ(drawBotIdentity(random, "FR", rows).value().city, "Ece");
    EXPECT_FALSE(drawBotIdentity(random, "FR", std::vector<BotIdentityRow>{{"male"}}));

    PlayerRecord bot{.division = topDivision};
    dressBot(random, bot, drawBotIdentity(random, "TR", rows).value(), {.currentStreak = -9});
    EXPECT_EQ(bot.city, "izm");
    EXPECT_TRUE(bot.username == "Ada" || bot.username == "Ece");
    EXPECT_GE(bot.nbWins, 46);
    EXPECT_GE(bot.nbLosses(), 20);
    EXPECT_TRUE(AvatarModel::isValidCode(bot.avatar));
    EXPECT_EQ(bot.behave, BotBehaviour::loosing);
}

} // namespace
} // namespace kelvaro
