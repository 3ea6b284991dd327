/*
 * Builds small banks as JSON text and checks which questions a draw picks from them and which
 * banks the constructor refuses. bankOf() writes the text, and draw() runs it through a
 * QuestionBank and returns question numbers, so that expectations can be written as plain sets.
 * Difficulty and country both follow from the number, so a range such as 45 to 50 stands for the
 * numbers 9 and 10.
 */
#include "rules/text.h"
#include "server/core/content/question_bank.h"

#include <gmock/gmock.h>

namespace kelvaro::server {
namespace {

/// In each category, question N has the difficulty 5 × N and shares its country with one neighbour.
std::string bankOf(int perCategory, const std::string& retired = "[]")
{
    // Ids run on across the categories: with 20 in each, the first category has 0 to 19 and the
    // second starts at 20. Difficulties then go from 0 to 95.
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

/// The flags are the first category, so the id of a flag question is its number.
std::multiset<int> draw(int count, int easiest, int hardest, const SeenQuestions& seen = {})
{
    const Category category = Category::flags;
    Random random(3);
    std::multiset<int> numbers;
    for (const QuestionRecord& question :
         QuestionBank(bankOf(20)).draw({{&category, 1}, count, easiest, hardest, seen}, random, ""))
        numbers.insert(std::stoi(question.question));
    return numbers;
}

TEST(QuestionBank, WidensARangeByTheLeastThatAvoidsRepeatingACountry)
{
    EXPECT_THAT(draw(2, 45, 50), ::testing::ElementsAre(9, 10));
    // Numbers 8 and 11 lie nearest to the range but share countries 4 and 5 with 9 and 10. The
    // range has to reach from 35 to 60, where 7 and 12 bring countries 3 and 6.
    EXPECT_THAT(draw(4, 45, 50), ::testing::ElementsAre(7, 9, 10, 12));
}

TEST(QuestionBank, RepeatsACountryWhenItMustButNeverAQuestion)
{
    // Twenty questions cover only ten countries, so each country comes twice. The range holds just
    // 0, 1 and 2 and must grow to the whole category; a question drawn twice would leave the set
    // below 20.
    const std::multiset<int> numbers = draw(20, 0, 10);
    EXPECT_EQ(std::set<int>(numbers.begin(), numbers.end()).size(), 20U);
}

TEST(QuestionBank, SparesWhatWasSeenLatelyByWideningTheRangeALittle)
{
    const auto seen = [](std::initializer_list<std::pair<const int, int>> lately) {
        SeenQuestions questions;
        for (const auto& [number, rank] : lately)
            questions[QuestionId(number)] = rank;
        return questions;
    };
    struct Case {
        SeenQuestions seen;
        int easiest;
        int hardest;
        std::multiset<int> drawn;
    };
    // In the fourth case the nearest fresh questions are 6 and 13, at difficulties 30 and 65, both
    // 15 outside the range. In the last, 8 and 9 share country 4 but are fresh and within the
    // range.
    for (const Case& test : std::vector<Case>{
             {{}, 45, 50, {9, 10}},
             {seen({{9, 0}, {10, 0}}), 45, 50, {8, 11}},
             {seen({{8, 0}, {9, 0}, {10, 0}, {11, 0}}), 45, 50, {7, 12}},
             // Fresh ones lie too far out: the two seen longest ago, within the range, are asked again.
             {seen({{7, 5}, {8, 5}, {9, 1}, {10, 0}, {11, 5}, {12, 5}}), 45, 50, {9, 10}},
             // A second question about one country is asked sooner than one seen lately.
             {seen({{6, 0}, {7, 0}, {10, 0}, {11, 0}}), 40, 45, {8, 9}},
         }) {
        EXPECT_EQ(draw(2, test.easiest, test.hardest, test.seen), test.drawn)
            << test.easiest << " to " << test.hardest << ", " << test.seen.size() << " seen";
    }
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
    // Id 3 is a flag question still in the bank, and an id may not be both drawable and retired.
    EXPECT_THROW(QuestionBank(bankOf(20, "[3]")), std::runtime_error);
}

} // namespace
} // namespace kelvaro::server
