#include "rig/world/stats_scenes.h"
#include "tour/tour.h"

namespace kelvaro::rig {
namespace {

void showAllPages(Tour& tour, Player& player)
{
    tour.shot(openStats(player), "totals");
    tour.shot(turnPage(player, Turn::Onwards), "world", 2s);
    tour.shot(player.tap("FRIENDS_LEADERBOARD"), "friends");
    tour.shot(turnPage(player, Turn::Onwards), "divisions");
}

const TourPage full("stats", [](Tour& tour) {
    Player& player = tour.world.signedIn("Camille", {.premium = true, .edit = [](UserProfile& profile) {
                                                         profile.statistics = {.division = 5, .nbGames = 50, .nbWins = 31, .nbDraws = 2,
                                                                               .totalScore = 4870, .highScore = 134, .bestDivision = 4};
                                                     }});
    fillLadder(tour.world, player, 24);
    const CategoriesReply categories{{{Category::flags, 71, 78}, {Category::capitals, 30, 72}, {Category::localization, 55, 90},
                                      {Category::photos, 12, 60}}};
    player.phone.network.script("GET", "/categories", {200, encode(categories)});
    showAllPages(tour, player);
});

const TourPage lone("stats-lone", [](Tour& tour) {
    showAllPages(tour, tour.world.signedIn("Camille", {.premium = true}));
});

const TourPage withoutPremium("stats-free", [](Tour& tour) {
    Player& player = tour.world.signedIn();
    tour.shot(openStats(player), "alone");
    tour.shot(turnPage(player, Turn::Back), "totals need premium");
    fillLadder(tour.world, player, 5);
    player.restart().expectScreen(screens::home2);
    tour.shot(openStats(player), "among others", 2s);
});

} // namespace
} // namespace kelvaro::rig
