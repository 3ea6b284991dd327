/*
 * Shows how duels and seasons end. A real duel is played first, since the results screen needs its
 * captures and parameters; openResults() then reuses those parameters with other outcomes, which
 * spares playing a whole season. The friend duel is played in full by two players, and its results
 * are reopened after the friendship has been removed from the store.
 */
#include "rig/world/duel_play.h"
#include "rules/events.h"
#include "tour/tour.h"
#include "ui/params/duel_result_params.h"
#include "ui/params/friend_duel_result_params.h"

#include <any>

namespace kelvaro::rig {
namespace {

/// Opens the results of the duel that the player has just played again, as if it had ended that way.
Player& openResults(Player& player, const SeasonOutcome& outcome)
{
    // The player has to be on the results screen, as any_cast throws for the parameters of another
    // one. The copy is taken before leaving, and reopening puts it back in place, so this can be
    // called repeatedly.
    auto params = std::any_cast<DuelResultParams>(player.game().screens.params());
    // Assigning through the base replaces the season's part only; what the played duel left in the
    // rest stays.
    static_cast<SeasonOutcome&>(params) = outcome;
    // Against the opponent's 96, a win shows 112 and anything else 74, so a draw would not get
    // matching scores here.
    params.userScore = outcome.result == DuelResult::won ? 112 : 74;
    params.opponentScore = 96;
    params.showAd = false;
    // The profile has to agree with the outcome: with 4 games still to play it counts 4 fewer than
    // a full season, and none at all once a new season has begun.
    player.profile().statistics.nbGamesForSeason =
        outcome.newSeason() ? 0 : GAMES_IN_SEASON - outcome.gamesStill;
    // Goes home in between, so that the results are entered anew and not from themselves.
    player.run([](Game& game) { game.screens.gotoScene(screens::home2); }).wait(100ms);
    return player.run([&](Game& game) { game.screens.gotoScene(screens::stats_end_game, {}, params); });
}

Player& winner(Tour& tour)
{
    Player& player = tour.world.signedIn("Camille", {.social = true, .edit = [](UserProfile& profile) {
                                                         // Three wins and a draw make the 10 points, at three
                                                         // for a win and one for a draw; the fifth game was
                                                         // lost.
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
    // A touch across the captures, once they are in sight, scrolls them to where they show best.
    player.drag(centre + Point{0, 120}, centre - Point{0, 220}, 2s);
    tour.shot(player.drag(centre + Point{60, 0}, centre - Point{20, 0}, 1s), "captures", 1s);

    tour.shot(
        openResults(player, {.result = DuelResult::lost, .division = 5, .nbPoints = 7, .gamesStill = 4}),
        "a life lost", 1650ms);
    // The same screen a second later, after the lost life has had its moment.
    tour.shot(player, "lost", 1s);
});

const TourPage seasonEnds("season-ends", [](Tour& tour) {
    using enum SeasonEnd;
    // A played duel gives the results screen behind the popups its captures.
    Player& player = playDuel(winner(tour).tap("START_A_NEW_GAME"));
    const auto show = [&](const char* caption, SeasonEnd end, int division, int next, int points) {
        // Only a relegation comes with a lost duel; the other endings are shown after a win.
        const DuelResult result = end == relegation ? DuelResult::lost : DuelResult::won;
        openResults(player, {result, division, points, end, LastChance::none, 12, next});
        tour.shot(player, caption, 3s);
        // The back key goes to the popup itself and closes it, which bares the results screen for
        // the next call and for the shot after the promotion.
        player.run([](Game& game) { game.popups.Current_MO_Ref->handleBackKey(); }).wait(300ms);
    };
    show("promoted", promotion, 5, 4, 15);
    tour.shot(player, "after the promotion");
    show("relegated", relegation, 9, 10, 1);
    show("stayed", sameDivision, 3, 3, 12);
    // The last two differ in their points alone: both stay in division 1, with 27 for the trophy
    // and 25 for missing it.
    show("trophy", sameDivision, 1, 1, 27);
    show("trophy missed", sameDivision, 1, 1, 25);
});

/// The results of a friend duel that both have played, with a head-to-head record from earlier duels.
const TourPage friendResults("friend-results", [](Tour& tour) {
    auto [camille, marco] = tour.world.twoFriends({.premium = true});
    const UserId other = marco.profile().id;
    // Only her store gets the earlier record, and it must be there before the duel ends.
    camille.game().store.setObjectForKey(keys::friends_stats, FriendStatsMap{{other, {4, 1, 3, 8}}});
    camille.tap("FRIENDS_MODE").tap("CHALLENGE_FRIEND_BUTTON");
    marco.tap("ACCEPT_FRIEND_CHALLENGE");
    // Her move comes first in each pair. She answers five of the six rounds correctly and he
    // three, so she wins, and the rounds cover both right, both wrong and only her right.
    const std::pair<Move, Move> rounds[] = {
        {rightAfter(3s), rightAfter(2s)}, {rightAfter(2500ms), wrongAfter(4s)},
        {wrongAfter(5s), wrongAfter(6s)}, {rightAfter(3s), rightAfter(1500ms)},
        {rightAfter(4s), wrongAfter(7s)}, {rightAfter(3s), rightAfter(5s)}};
    for (const auto& [hers, his] : rounds)
        playRounds(camille, hers, marco, his);
    tour.shot(camille.expectScreen(screens::stats_end_friends), "won", 2s);
    const Point centre = camille.game().stage.centre();
    // A touch across the captures, once they are in sight, scrolls them to where they show best.
    camille.drag(centre + Point{0, 120}, centre - Point{0, 220}, 2s);
    tour.shot(camille.drag(centre + Point{60, 0}, centre - Point{20, 0}, 1s), "captures", 1s);
    // The request carries his id but is injected, so he does not have to tap anything on his side.
    camille.receive(events::gameRequest, {ChallengeId(1), {other, marco.name, marco.profile().avatar}});
    tour.shot(camille, "rematch asked");

    // Copied while he is still on his results, because the parameters belong to the current screen
    // and he is about to leave it.
    const auto lost = std::any_cast<FriendDuelResultParams>(
        marco.expectScreen(screens::stats_end_friends).game().screens.params());
    marco.run([](Game& game) { game.screens.gotoScene(screens::home_friends); }).wait(500ms);
    // Erased while another screen is showing, so that the results find her missing from the start
    // when they open again.
    marco.game().store.getOrCreate(keys::friends)->erase(camille.profile().id);
    tour.shot(
        marco.run([&lost](Game& game) { game.screens.gotoScene(screens::stats_end_friends, {}, lost); }),
        "lost, no longer friends", 1s);
});

} // namespace
} // namespace kelvaro::rig
