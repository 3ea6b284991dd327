/*
 * Takes a premium player through one training session, from choosing category, difficulty and
 * length to the results.
 */
#include "rig/world/duel_play.h"
#include "tour/tour.h"

namespace kelvaro::rig {
namespace {

const TourPage training("training", [](Tour& tour) {
    Player& player = tour.world.signedIn("Camille", {.premium = true});
    tour.shot(player.tap("TRAINING").expectScreen(screens::tr_choose), "the choice");

    const Rect slider = player.find("slider").stageBounds();
    player.tap("images/training/step1/btn_categorie_picture.png").tap("TRAINING_HARD");
    // The drag ends one unit inside the right edge, so the release still falls on the slider.
    tour.shot(player.drag(slider.centre(), {slider.right - 1, slider.centre().y}), "fifteen hard photos");

    tour.shot(player.tap("START").expect("GET_READY"), "a round's intro", 400ms);
    tour.shot(waitForButtons(player), "a question", 3500ms);
    tour.shot(playRounds(player, wrongAfter()), "a wrong answer", 300ms);
    // The inner call runs first. With the wrong answer above, 1 + 11 + 3 makes the fifteen rounds
    // chosen on the slider, and the results follow.
    playRounds(playRounds(player, rightAfter(3s), 11), wrongAfter(), 3);
    tour.shot(player.expectScreen(screens::tr_stats), "the results");
});

} // namespace
} // namespace kelvaro::rig
