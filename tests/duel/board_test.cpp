/*
 * Checks what a player sees and hears on the duel's board. Some tests put a question card or an
 * answer grid on the stage by hand and feed it questions; the others open a whole duel with
 * openAgainstPlayer, play moves for both sides and read the board back through looks(), which
 * boils the stage down to one short string per answer. Within a duel test each move and wait
 * carries the same duel forward, so the steps depend on their order.
 */
#include "features/duel/board/answer_grid.h"
#include "features/duel/board/question_card.h"
#include "rig/world/duel_play.h"
#include "rig/world/sight.h"
#include "rig/world/test_server.h"
#include "rig/world/world.h"
#include "server/core/content/question_bank.h"
#include "services/localizable.h"
#include "ui/kit/gauge.h"

#include <gmock/gmock.h>

#include <set>

namespace kelvaro::rig {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The smallest phone, where room is scarcest.
struct Board : testing::Test {
    World world{{.device = {.device = "iphone"}}};
    Player& player = world.returning("Camille");
    Game& game = player.build();

    duel::QuestionCard& addCard() { return game.layers.screens.add<duel::QuestionCard>(game); }
    duel::AnswerGrid& addGrid()
    {
        // The callback does nothing, because the tests that add a grid by hand look at it and tap
        // no answer.
        return game.layers.screens.add<duel::AnswerGrid>(game, [](int) {});
    }

    void openAgainstPlayer(Category category)
    {
        GameCreated duel = sampleDuel(player, category);
        // With the opponent marked as a person, its moves come from the tests, through
        // opponentAnswers.
        duel.player2.bot = false;
        waitForButtons(openDuel(player, duel));
    }

    /// For each answer by key: its colour, and a mark for each pin on it.
    std::vector<std::string> looks() const
    {
        // An answer whose button is not on the stage keeps its empty string, which is how a test
        // sees that it has gone.
        std::vector<std::string> byKey(answersPerQuestion);
        for (const DisplayObject* object : shownObjects(game.stage)) {
            const auto* button = dynamic_cast<const duel::AnswerButton*>(object);
            if (!button)
                continue;
            for (const DisplayObject* part : shownObjects(game.stage)) {
                // Keys count from 1, so key 1 fills entry 0. Marks are joined in the order the
                // stage lists the parts, hence "green theirs mine" and not "green mine theirs".
                if (isWithin(*part, *button))
                    byKey.at(button->key() - 1) += lookOf(*part);
            }
        }
        return byKey;
    }

    static std::string lookOf(const DisplayObject& part)
    {
        if (const auto* text = dynamic_cast<const Text*>(&part)) {
            const Color color = text->style.color;
            // A default colour counts as white; of the others, whatever is not more green than red
            // counts as red.
            return color == Color{} ? "white" : color.g > color.r ? "green" : "red";
        }
        const auto* image = dynamic_cast<const Image*>(&part);
        // Answers shown as pictures carry their colour in the file name of the stroke around them,
        // not in a text.
        for (const std::string colour : {"white", "green", "red"}) {
            if (image && image->file().name.ends_with("stroke_" + colour + ".png"))
                return colour;
        }
        if (image && image->file().name.ends_with("white_light3.png"))
            return image->x < 0 ? " mine" : " theirs";
        return "";
    }
};

TEST_F(Board, EachCategoryAsksInItsOwnWay)
{
    auto& card = addCard();
    auto& grid = addGrid();
    const Answers countries{{"us", "ca", "ci", "fr"}};
    const auto ask = [&](Category category, const std::string& question, const Answers& answers) {
        card.show(category, question);
        grid.show(category, answers, duel::rightAnswerFirst);
    };

    ask(Category::flags, "us", countries);
    player.expect("data/flags/US.png").expect("United States");
    ask(Category::localization, "us", countries);
    // The same card and grid serve all four questions, so each one must also clear what the one
    // before it left.
    player.expect("data/filled_countries/US.png").expectGone("data/flags/US.png");
    ask(Category::capitals, "fr", {{"fr-paris", "fr-lyon", "fr-nice", "fr-marseille"}});
    player.expect("FRANCE\n\nWhat is the capital?").expect("Paris").expectGone("Canada");
    ask(Category::inversedFlags, "us", countries);
    player.expect("UNITED STATES\n\nWhich is the right flag?")
        .expect("data/flags/CA.png")
        .expectGone("Paris");
}

TEST_F(Board, OnlyPhotosOfPeopleSpellTheirQuestionOutAndOnlyPhotosTakeTips)
{
    auto& card = addCard();
    const PicturePtr photo = game.stage.picture("server/photos/502.jpg");
    // The names lie on both sides of the limit: 500 gets the band, while 501, 0 and a name that is
    // no number do not. The picture is the same each time, so the name alone decides.
    for (const auto& [name, hasBand] :
         {std::pair{"500", true}, {"501", false}, {"0", false}, {"eiffel", false}}) {
        card.show(Category::photos, std::string("http://host/7/") + name + ".jpg", photo);
        EXPECT_EQ(player.sees("PHOTO_PEOPLE_INDICATION"), hasBand) << name;
    }
    card.addTips("A tower");
    EXPECT_TRUE(player.sees("A tower"));

    card.show(Category::flags, "fr");
    // The words are the same as before, so the check below fails if the flag question takes the
    // tip and also if the photo's tip is left over.
    card.addTips("A tower");
    EXPECT_FALSE(player.sees("A tower"));
}

TEST_F(Board, EveryCountryAndEveryTipCanBeRead)
{
    auto& card = addCard();
    auto& grid = addGrid();
    for (const auto& country : game.places.CountryTrad()) {
        card.show(Category::capitals, country.first);
        // The question above spells the country's name out and this grid shows it as an answer, so
        // one pass tries it in both places.
        grid.show(Category::flags, {{country.first, "cu", "pe", "td"}}, duel::rightAnswerFirst);
        EXPECT_THAT(faultyTexts(game.stage), IsEmpty());
    }
    std::set<std::string> seen;
    for (int draw = 0; draw < 200; ++draw) {
        for (const QuestionRecord& question : sampleDuel(player, Category::photos).data) {
            // Draws repeat photos, and one already checked in each language is passed over.
            if (!seen.insert(question.question).second)
                continue;
            const std::string name = question.question.substr(server::photosPath.size());
            for (const std::string_view language : languages) {
                // The caption is written into the record, so each language starts from a fresh
                // copy.
                std::vector<QuestionRecord> captioned{question};
                sharedBank()->caption(captioned, std::string(language));
                card.show(Category::photos, question.question, game.stage.picture("server/photos/" + name));
                card.addTips(captioned[0].tips.value_or(""));
                EXPECT_THAT(faultyTexts(game.stage), IsEmpty()) << language;
            }
        }
    }
}

TEST_F(Board, TheFourNamesShareTheSizeOfTheLongest)
{
    addGrid().show(Category::flags, {{"pe", "cd", "cu", "td"}}, duel::rightAnswerFirst);
    const auto sizeOf = [&](const char* code) {
        return dynamic_cast<Text&>(player.find(game.places.GET_FULL_COUNTRY(code))).style.size;
    };
    // Proves that the longest name did shrink; otherwise the equality below would hold even if no
    // name had been resized.
    EXPECT_LT(sizeOf("cd"), game.layout.getFrame("bt_answer1", screens::game.name).font);
    EXPECT_EQ(sizeOf("pe"), sizeOf("cd"));
}

TEST_F(Board, TheOpponentsChoiceStaysHiddenUntilThePlayerHasChosen)
{
    openAgainstPlayer(Category::flags);
    opponentAnswers(player, {rightAnswer, 0ms, 0}).wait(200ms).expect("20");
    // The score and the sound already tell that the opponent was right, but no answer may change
    // colour or carry a pin yet.
    EXPECT_THAT(looks(), ElementsAre("white", "white", "white", "white"));
    EXPECT_EQ(player.phone.audio.count("Opponent Good Answer"), 1U);

    playRounds(player, rightAfter(1s)).wait(200ms);
    EXPECT_THAT(looks(), ElementsAre("green theirs mine", "white", "white", "white"));
    EXPECT_THAT(player.phone.audio.loops, IsEmpty());
    EXPECT_EQ(player.phone.native.vibrations, 0);
    player.wait(1500ms);
    EXPECT_THAT(looks(), ElementsAre("green theirs mine", "", "", ""));

    waitForButtons(player);
    EXPECT_THAT(looks(), ElementsAre("white", "white", "white", "white"));
    EXPECT_EQ(player.phone.audio.loops.size(), 1U);
}

TEST_F(Board, TheRightAnswerStaysHiddenUntilBothHaveChosen)
{
    openAgainstPlayer(Category::inversedFlags);
    playRounds(player, timeOut);
    // The player's own failure is felt and heard at once, but a green answer now would show the
    // solution while the opponent can still choose.
    EXPECT_THAT(looks(), ElementsAre("white", "white", "white", "white"));
    EXPECT_EQ(player.phone.native.vibrations, 1);
    EXPECT_EQ(player.phone.audio.count("/Bad Answer"), 1U);

    opponentAnswers(player, {4, 9s, 0}).wait(200ms);
    // No answer is marked "mine", since the player's time ran out without a choice.
    EXPECT_THAT(looks(), ElementsAre("green", "white", "white", "red theirs"));
}

TEST_F(Board, TheRingsStopAtTheTwoAnswersAndWindBack)
{
    const auto shares = [&] {
        std::vector<double> found;
        for (const DisplayObject* object : shownObjects(game.stage)) {
            // Rounded to tenths, so that a small difference in timing does not matter: 0.68 counts
            // as 7.
            if (const auto* ring = dynamic_cast<const Gauge*>(object))
                found.push_back(std::round(ring->shownShare() * 10));
        }
        return found;
    };
    openAgainstPlayer(Category::capitals);
    // The message comes 4 s into the round but claims 2 s, and the player answers 3 s after it, at
    // 7 s: hence 2 and 7 below.
    opponentAnswers(player.wait(4s), {rightAnswer, 2s, 0});
    playRounds(player, wrongAfter(3s)).wait(500ms);
    EXPECT_THAT(shares(), ElementsAre(2, 7));

    player.expect("Round 2").wait(500ms);
    EXPECT_THAT(shares(), ElementsAre(0, 0));
}

TEST_F(Board, AnAnswerFromOutsideIsHeldToTheRound)
{
    openAgainstPlayer(Category::flags);
    // A time before the round counts as its start, worth 20 as at 0 ms. The hour-long one in the
    // next round counts as the slowest, which adds 10 and makes 30.
    opponentAnswers(player, {rightAnswer, -1h, 0}).expect("20");
    playRounds(player, wrongAfter());
    opponentAnswers(player, {rightAnswer, 1h, 1});
    playRounds(player, wrongAfter());
    player.expect("30");

    // There is no fifth answer: it must get no pin, and the duel must still go on to the next
    // round.
    opponentAnswers(player, {5, 0ms, 2});
    playRounds(player, rightAfter()).wait(200ms);
    EXPECT_THAT(looks(), ElementsAre("green mine", "white", "white", "white"));
    player.expect("Round 4");
}

} // namespace
} // namespace kelvaro::rig
