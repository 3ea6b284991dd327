/*
 * Follows a duel from the search for an opponent to its first buttons, once against an opponent
 * from the server and once in a friend's lobby. Much of it is animation, so the scenes are told
 * apart by durations, and where the length is open, by waiting for a state or a text.
 */
#include "rig/world/duel_play.h"
#include "rules/events.h"
#include "tour/tour.h"
#include "ui/params/lobby_params.h"

namespace kelvaro::rig {
namespace {

const TourPage matchmaking("matchmaking", [](Tour& tour) {
    Player& player = tour.world.signedIn("Camille", {.edit = [](UserProfile& profile) {
                                             // These figures leave 17 of the 50 games lost.
                                             profile.statistics.nbGames = 50;
                                             profile.statistics.nbWins = 31;
                                             profile.statistics.nbDraws = 2;
                                         }});
    player.run([](Game& game) { game.screens.gotoScene(screens::search_oponent); });
    tour.shot(player, "flash", 500ms);
    tour.shot(player, "shuffle", 1500ms);
    // How long the search takes is not fixed, so the timing of the next shots starts from the
    // connection.
    player.waitUntil("a duel", [&] { return player.game().PHGameManager.isConnected(); });
    tour.shot(player, "opponent", 1100ms);
    tour.shot(player, "spin", 2000ms);
    // The question marks must be gone first, since the category only shows in their place.
    tour.shot(player.expectGone("???"), "category");
    tour.shot(player.receiveInDuel(events::pauseApp), "opponent gone");
});

const TourPage longCountry("long-country", [](Tour& tour) {
    // The country code of South Georgia and the South Sandwich Islands, whose name needs a lot of
    // room.
    Player& player = tour.world.signedIn("Camille", {.edit = [](UserProfile& user) { user.country = "gs"; }});
    tour.shot(player.run([](Game& game) { game.screens.gotoScene(screens::mp_profile); }), "profile");
    tour.shot(player.run([](Game& game) { game.screens.gotoScene(screens::search_oponent); }), "search", 2s);
});

const TourPage lobby("lobby", [](Tour& tour) {
    Player& player = tour.world.signedIn("Camille", {.edit = [](UserProfile& user) { user.premium = true; }});
    // The record is kept under friend id 7, the same id that the lobby parameters give the
    // opponent below.
    player.game().store.setObjectForKey(keys::friends_stats, FriendStatsMap{{7, {108, 14, 96, 218}}});
    GameCreated duel = sampleDuel(player, Category::localization);
    duel.player2.country = "ba";
    const LobbyParams params{.player2 = {7, "Maximilian_1988", duel.player2.avatar, 1}};
    player.run([&](Game& game) { game.screens.gotoScene(screens::waiting_opponent, {}, params); });
    tour.shot(player, "waiting", 1100ms);
    // No second player is running, so the created duel and the connection are both reported by
    // hand, the duel first.
    player.receive(events::gameCreated, duel).run([](Game& game) {
        game.PHGameManager.observer.connected();
    });
    tour.shot(player, "premium wait", 2400ms);
    tour.shot(player.expect("CATEGORY_LOCALIZATION"), "category");
    tour.shot(waitForButtons(player.expectScreen(screens::game_friends)), "the friends' duel");
});

} // namespace
} // namespace kelvaro::rig
