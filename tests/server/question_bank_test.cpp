#include "rules/text.h"
#include "server/core/content/question_bank.h"

#include <gmock/gmock.h>

namespace kelvaro::server {
namespace {

/// In each category, question N has the difficulty 5 × N and shares its country with one neighbour.
std::string bankOf(int perCategory, const std::string& retired = "[]")
{
    std::vector<std::string> entries;
    for (const Category category : allCategories) {
        for (int number = 0; number < perCategory; ++number)
            entries.push_back(R"({"answers":["a","b","c","d"],"id":)" + std::to_string(entries.size()) +
                              R"(,"type":")" + std::string(wireName(category)) + R"(","question":")" +
                              std::to_string(number) + R"(","country":")" + std::to_string(number / 2) +
                              R"(","difficulty":)" + std::to_string(5 * number) + "}");
    }
    return R"({"questions":[)" + join(entries, ",") + R"(],"retired":)" + retired + "}";
}

std::multiset<int> draw(int count, int easiest, int hardest)
{
    const Category category = Category::flags;
    Random random(3);
    std::multiset<int> numbers;
    for (const QuestionRecord& question :
         QuestionBank(bankOf(20)).draw({{&category, 1}, count, easiest, hardest}, random, ""))
        numbers.insert(std::stoi(question.question));
    return numbers;
}

TEST(QuestionBank, WidensARangeByTheLeastThatAvoidsRepeatingACountry)
{
    EXPECT_THAT(draw(2, 45, 50), ::testing::ElementsAre(9, 10));
    EXPECT_THAT(draw(4, 45, 50), ::testing::ElementsAre(7, 9, 10, 12));
}

TEST(QuestionBank, RepeatsACountryWhenItMustButNeverAQuestion)
{
    const std::multiset<int> numbers = draw(20, 0, 10);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 20U);
}

TEST(QuestionBank, RefusesABankThatCouldFailADraw)
{
    EXPECT_THROW(QuestionBank(bankOf(19)), std::runtime_error);
    EXPECT_THROW(QuestionBank(replaceAll(bankOf(20), R"("d"])", R"("d","e"])")), std::runtime_error);
}

TEST(QuestionBank, KnowsARetiredQuestionWithoutDrawingIt)
{
    const QuestionBank bank(bankOf(20, "[5501]"));
    EXPECT_TRUE(bank.contains(QuestionId(5501)));
    EXPECT_FALSE(bank.contains(QuestionId(5502)));
    EXPECT_THROW(QuestionBank(bankOf(20, "[5501,5501]")), std::runtime_error);
    EXPECT_THROW(QuestionBank(bankOf(20, "[3]")), std::runtime_error);
}

} // namespace
} // namespace kelvaro::server
