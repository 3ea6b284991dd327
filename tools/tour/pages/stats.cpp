/*
 * Shows the statistics pages for a premium player with a full ladder, a premium player without one
 * and a player without premium, then the gallery of a finished duel. The first two share one walk
 * through the pages, so their shots can be compared one by one.
 */
#include "rig/world/duel_play.h"
#include "rig/world/stats_scenes.h"
#include "tour/tour.h"

namespace kelvaro::rig {
namespace {

void showAllPages(Tour& tour, Player& player)
{
    // The walk depends on its order: each turn starts from the page that the shot before it left
    // open.
    tour.shot(openStats(player), "totals");
    tour.shot(turnPage(player, Turn::Onwards), "world", 2s);
    tour.shot(player.tap("FRIENDS_LEADERBOARD"), "friends");
    tour.shot(turnPage(player, Turn::Onwards), "divisions");
}

const TourPage full("stats", [](Tour& tour) {
    Player& player = tour.world.signedIn("Camille", {.premium = true, .edit = [](UserProfile& profile) {
                                                         // The figures have to agree with each other: 31 wins
                                                         // and 2 draws out of 50 games leave 17 losses.
                                                         profile.statistics = {.division = 5,
                                                                               .nbGames = 50,
                                                                               .nbWins = 31,
                                                                               .nbDraws = 2,
                                                                               .totalScore = 4870,
                                                                               .highScore = 134,
                                                                               .bestDivision = 4};
                                                     }});
    // The ladder is filled after sign-in, so the app is restarted before its statistics are
    // opened.
    fillLadder(tour.world, player, 24);
    player.restart().expectScreen(screens::home2);
    const CategoriesReply categories{{{Category::flags, 71, 78},
                                      {Category::capitals, 30, 72},
                                      {Category::localization, 55, 90},
                                      {Category::photos, 12, 60}}};
    // The reply must be scripted before the walk opens the statistics.
    player.phone.network.script("GET", "/categories", {200, encode(categories)});
    showAllPages(tour, player);
});

const TourPage lone("stats-lone", [](Tour& tour) {
    showAllPages(tour, tour.world.signedIn("Camille", {.premium = true}));
});

const TourPage withoutPremium("stats-free", [](Tour& tour) {
    Player& player = tour.world.signedIn();
    tour.shot(openStats(player), "alone");
    // Here the totals lie one turn back from the page that opens first, whereas the premium walk
    // begins on them.
    tour.shot(turnPage(player, Turn::Back), "totals need premium");
    fillLadder(tour.world, player, 5);
    player.restart().expectScreen(screens::home2);
    tour.shot(openStats(player), "among others", 2s);
});

const TourPage gallery("stats-gallery", [](Tour& tour) {
    Player& player = tour.world.signedIn("Camille", {.premium = true});
    // The gallery needs a past duel, so one is played to its end and the rating prompt put off.
    playDuel(player.tap("START_A_NEW_GAME")).tap("NEXT").tap("RATE_LATER").wait(1s);
    tour.shot(player.tap(player.profile().games.at(0).player2.username).expectScreen(screens::gallery),
              "a past duel");
    // The swipe runs level at nine tenths of the stage's height, for example at 432 on a stage 480
    // high, and goes 160 units to the left.
    const Point low{player.game().stage.centre().x, 0.9 * player.game().stage.size().h};
    tour.shot(player.drag(low + Point{80, 0}, low - Point{80, 0}), "its second round");
});

} // namespace
} // namespace kelvaro::rig
