/*
 * Takes the home screen through the states of a season by changing one local copy of the profile
 * and sending it to the player as a userInfo event. No duel is played, so the lists, counts and
 * lives in that copy have to agree with each other by hand.
 */
#include "features/home/rating_prompt.h"
#include "rules/avatar_model.h"
#include "rules/events.h"
#include "tour/tour.h"

namespace kelvaro::rig {
namespace {

void playSixDuels(UserProfile& profile)
{
    // The fixed seed gives the same avatars on each run, which keeps the pictures comparable.
    Random random(3);
    // The name doubles as the duel's id, so it must not occur twice.
    const auto duel = [&](const char* name, const char* country, int own, int other) {
        profile.games.push_back(
            {DuelId(name), {own}, {0, name, AvatarModel::getRandomAvatar(random).code, other, country}});
    };
    duel("marco_88", "it", 112, 96);
    duel("Linnea", "se", 74, 101);
    duel("Amadou", "fr", 90, 90);
    duel("WWWWWWWWWWWWWWW", "cf", 40, leftDuelScore);
    duel("jonas_b", "de", 120, 58);
    duel("sofia_r", "pt", 133, 129);
    // Matches the six duels above: four won, counting the one the opponent left, one drawn at 90
    // all, and one lost 74 to 101.
    profile.statistics = {.division = 5, .nbGamesForSeason = 6, .nbWinsForSeason = 4, .nbDrawsForSeason = 1};
    profile.nbLives = 2;
    profile.nextLifeIn = 760s;
}

const TourPage homePage("home", [](Tour& tour) {
    Player& player = tour.world.signedIn();
    tour.shot(player, "new season");

    UserProfile profile = player.profile();
    playSixDuels(profile);
    tour.shot(player.receive(events::userInfo, profile), "mid-season", 2s);
    const Point centre = player.game().stage.centre();
    tour.shot(player.drag(centre + Point{0, 150}, centre - Point{0, 150}), "duels", 2s);

    profile.statistics = {.division = topDivision, .nbGamesForSeason = 10, .nbWinsForSeason = 4};
    profile.games.resize(1);
    profile.nbLives = unlimitedLives;
    // Undoes the earlier drag, so that the top of the screen is in sight again.
    player.drag(centre - Point{0, 150}, centre + Point{0, 150}).wait(1s);
    tour.shot(player.receive(events::userInfo, profile), "top division");

    // Here the player is the one who left; in the list above it was an opponent.
    profile.games.front().player1.score = leftDuelScore;
    profile.statistics = {.division = bottomDivision, .nbGamesForSeason = 2, .nbDrawsForSeason = 1};
    profile.nbLives = 7;
    tour.shot(player.receive(events::userInfo, profile), "left a duel");
    player.tap("OK").run([](Game& game) { home::showRatingPrompt(game, 2); });
    tour.shot(player, "rating");
});

} // namespace
} // namespace kelvaro::rig
