#include "rig/world/duel_play.h"
#include "rules/avatar_model.h"
#include "rules/events.h"
#include "tour/tour.h"
#include "ui/params/duel_result_params.h"
#include "ui/params/friend_duel_result_params.h"

namespace kelvaro::rig {
namespace {

Player& openResults(Player& player, const SeasonOutcome& outcome)
{
    Random random(3);
    const int score = outcome.result == DuelResult::won ? 112 : 74;
    const DuelResultParams params{outcome, DuelId(1),  score,
                                  96,      "marco_88", AvatarModel::getRandomAvatar(random).code};
    player.profile().statistics.nbGamesForSeason =
        outcome.newSeason() ? 0 : GAMES_IN_SEASON - outcome.gamesStill;
    player.run([](Game& game) { game.screens.gotoScene(screens::home2); }).wait(100ms);
    return player.run([&](Game& game) { game.screens.gotoScene(screens::stats_end_game, {}, params); });
}

Player& winner(Tour& tour)
{
    Player& player = tour.world.signedIn("Camille", {.social = true, .edit = [](UserProfile& profile) {
                                                         profile.statistics = {.division = 5,
                                                                               .nbGamesForSeason = 5,
                                                                               .nbWinsForSeason = 3,
                                                                               .nbDrawsForSeason = 1,
                                                                               .nbPointsForSeason = 10};
                                                     }});
    player.phone.files.write({Folder::Documents, "next_vote"}, "-1");
    return player.wait(1s);
}

const TourPage results("results", [](Tour& tour) {
    Player& player = winner(tour);
    playDuel(player.tap("START_A_NEW_GAME"));
    tour.shot(player, "won", 2s);
    const Point centre = player.game().stage.centre();
    tour.shot(player.drag(centre + Point{0, 120}, centre - Point{0, 220}, 2s), "captures");

    tour.shot(
        openResults(player, {.result = DuelResult::lost, .division = 5, .nbPoints = 7, .gamesStill = 4}),
        "a life lost", 1650ms);
    tour.shot(player, "lost", 1s);
});

const TourPage seasonEnds("season-ends", [](Tour& tour) {
    using enum SeasonEnd;
    Player& player = winner(tour);
    const auto show = [&](const char* caption, SeasonEnd end, int division, int next, int points) {
        const DuelResult result = end == relegation ? DuelResult::lost : DuelResult::won;
        openResults(player, {result, division, points, end, LastChance::none, 12, next});
        tour.shot(player, caption, 3s);
        player.run([](Game& game) { game.popups.Current_MO_Ref->handleBackKey(); }).wait(300ms);
    };
    show("promoted", promotion, 5, 4, 15);
    tour.shot(player, "after the promotion");
    show("relegated", relegation, 9, 10, 1);
    show("stayed", sameDivision, 3, 3, 12);
    show("trophy", sameDivision, 1, 1, 27);
    show("trophy missed", sameDivision, 1, 1, 25);
});

const TourPage friendResults("friend-results", [](Tour& tour) {
    auto [camille, marco] = tour.world.twoFriends();
    const UserProfile other = marco.profile();
    FriendDuelResultParams duel{DuelResult::won,
                                DuelId(1),
                                Category::flags,
                                {112, {true, true, false, true, true, true}, 3456ms},
                                {{61, {true, false, false, true, false, true}, 7s},
                                 other.id,
                                 other.username,
                                 other.avatar,
                                 5,
                                 1,
                                 3,
                                 9}};
    const auto open = [&duel](Game& game) { game.screens.gotoScene(screens::stats_end_friends, {}, duel); };
    tour.shot(camille.run(open), "won");
    camille.receive(events::gameRequest, {ChallengeId(1), {other.id, other.username, other.avatar}});
    tour.shot(camille, "rematch asked");

    duel.result = DuelResult::drawn;
    tour.shot(marco.run(open), "no longer friends");
});

} // namespace
} // namespace kelvaro::rig
