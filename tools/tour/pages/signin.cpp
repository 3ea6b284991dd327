/*
 * Walks a new device from the end of the tutorial through sign-up, login and password reminder,
 * stopping at the error messages on the way. A second player with a slow network then shows the
 * wait for a profile.
 */
#include "rig/world/stand_in_screen.h"
#include "tour/tour.h"

namespace kelvaro::rig {
namespace {

const TourPage signin("signin", [](Tour& tour) {
    // The account must exist before the form is sent, or the name would not be taken.
    tour.world.makeAccount("Camille");
    Player& player = tour.world.newDevice();
    player.build().screens.define<StandInScreen>(screens::tutorial);
    player.start().expectScreen(screens::tutorial);
    player.run([](Game& game) { game.screens.gotoScene(screens::co_connection, slideLeft(slideTime)); });
    tour.shot(player, "after the tutorial");

    tour.shot(player.tap("CONNECTION_CLASSIC"), "sign-up");
    player.type("USERNAME", "Camille")
        .type("PASSWORD", "compass")
        .type("OPTIONAL_MAIL", "camille@example.org");
    tour.shot(player, "sign-up, raised");
    tour.shot(player.tap("SIGN_UP"), "name taken");
    tour.shot(player.tap("OK").tap("ALREADY_ACCOUNT"), "welcome");

    tour.shot(player.tap("ALREADY_SIGNED"), "login");
    tour.shot(player.tap("FORGOT_PASSWORD"), "password reminder");
    tour.shot(player.tap("RESET_PASSWORD"), "no address");
    player.tap("OK").type("ENTER_YOUR_EMAIL", "nobody@example.org");
    tour.shot(player.tap("RESET_PASSWORD"), "unknown address");

    Player& returning = tour.world.returning("Linnea");
    // The shot settles for the default 600ms, well within these 5s, so the profile is still on its
    // way.
    returning.phone.network.latency = 5s;
    tour.shot(returning.launch(), "waiting for the profile");
});

} // namespace
} // namespace kelvaro::rig
