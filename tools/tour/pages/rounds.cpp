/*
 * Plays duels against a scripted opponent and photographs them: one followed from lead-in to
 * surrender, one first question for each of four other categories, and a set of questions with
 * very long texts. The pages edit the sample duel before it is opened, then drive both sides.
 */
#include "rig/world/duel_play.h"
#include "tour/tour.h"

namespace kelvaro::rig {
namespace {

Player& inDuel(Tour& tour, Category category)
{
    // The category number ends the name, so the players that one page creates in a loop get
    // different accounts.
    Player& player = tour.world.returning("Camille_" + std::to_string(static_cast<int>(category)));
    player.build();
    GameCreated duel = sampleDuel(player, category);
    // The opponent is no bot here, and the pages supply its moves through opponentAnswers.
    duel.player2.bot = false;
    return openDuel(player, duel);
}

const TourPage rounds("rounds", [](Tour& tour) {
    Player& player = inDuel(tour, Category::localization);
    tour.shot(player, "lead-in", 1500ms);
    // The first value goes 1, 2, 1 as index goes 0, 1, 2. The last value is the index itself, and
    // the later calls carry it on with 3 and 4.
    for (int index = 0; index < 3; ++index)
        opponentAnswers(playRounds(player, rightAfter(1500ms)), {1 + index % 2, 1s, index});
    tour.shot(waitForButtons(player), "question", 3500ms);
    // In this round the opponent goes first, so that its wrong answer can be shown while the
    // player still has to choose.
    opponentAnswers(player, {2, 3500ms, 3});
    tour.shot(player, "the opponent is wrong", 300ms);
    tour.shot(playRounds(player, rightAfter(2500ms)), "both have answered");
    tour.shot(player, "closing", 1s);
    opponentAnswers(playRounds(player, wrongAfter()), {1, 0ms, 4});
    tour.shot(player.expect("X2_POINTS"), "last round", 300ms);
    // Leaving the app in the middle of the last round and coming back is what brings up the
    // closing shot.
    player.suspend().resume();
    tour.shot(player, "given up");
});

const TourPage categories("questions", [](Tour& tour) {
    for (const Category category :
         {Category::flags, Category::capitals, Category::inversedFlags, Category::photos}) {
        Player& player = inDuel(tour, category);
        const std::string name(wireName(category));
        tour.shot(waitForButtons(player), name);
        opponentAnswers(playRounds(player, wrongAfter(2s)), {1, 2s, 0});
        tour.shot(player, name + ", answered", 800ms);
        player.kill();
    }
});

const TourPage longNames("long-names", [](Tour& tour) {
    const auto ask = [&](Category category, const std::string& country, const Answers& answers) {
        Player& player = tour.world.returning("WWWWWWWWWWWWW" + country);
        player.build();
        GameCreated duel = sampleDuel(player, category);
        // Only the first question is replaced, because the player is killed after a single shot.
        duel.data.front().question = country;
        duel.data.front().answers = answers;
        tour.shot(waitForButtons(openDuel(player, duel)), country);
        player.kill();
    };
    const Answers cities{
        {"bn-bandar-seri-begawan", "vn-ho-chi-minh-city", "gt-quetzaltenango", "de-frankfurt"}};
    ask(Category::capitals, "cf", cities);
    ask(Category::inversedFlags, "vc", {{"vc", "cd", "cf", "ae"}});
    ask(Category::flags, "cd", {{"cd", "cf", "vc", "ae"}});
});

} // namespace
} // namespace kelvaro::rig
