/*
 * Launches a new device and taps through the tutorial up to sign-in, each tap relying on the
 * screen that the last one opened.
 */
#include "tour/tour.h"

namespace kelvaro::rig {
namespace {

const TourPage tutorial("tutorial", [](Tour& tour) {
    Player& player = tour.world.newDevice().launch();
    tour.shot(player, "welcome");
    tour.shot(player.tap("TUTO_STEP_1_BUTTON"), "the question");
    // The label comes from the game's own place names, so it fits whichever language is on tour.
    tour.shot(player.tap(player.game().places.GET_FULL_COUNTRY("ca")), "answered", 500ms);
    tour.shot(player.expect("YOU_WIN"), "the win", 1500ms);
    tour.shot(player.tap("NEXT"), "promotion");
    tour.shot(player.tap("NEXT"), "relegation");
    tour.shot(player.tap("TUTO_STEP_3_BUTTON"), "on to sign-in");
});

} // namespace
} // namespace kelvaro::rig
