/*
 * Puts the notices that cover any screen over a plain backdrop, one at a time, on a device that is
 * built but has no player signed in. Each is dismissed before the next appears, or two would share
 * a picture.
 */
#include "tour/tour.h"
#include "ui/screen/screen.h"

namespace kelvaro::rig {
namespace {

const TourPage modals("modals", [](Tour& tour) {
    Player& player = tour.world.newDevice();
    Game& game = player.build();
    const auto text = [&](std::string_view key) { return game.texts.string(key); };
    game.layers.backdrop.add<Image>(backdrops::home.base, game.stage.box());

    game.alerts.showAlert(text("ERROR"), text("ERROR_5XX"));
    tour.shot(player, "notice");
    player.tap("OK");

    const std::vector<AlertButton> choice{text("RETRY"), {text("CANCEL"), AlertButton::Colour::white}};
    // Both rounds use the same caption; the files do not clash, because save() names them by
    // number.
    for (const auto layout : {Alert::Layout::horizontal, Alert::Layout::vertical}) {
        game.alerts.showAlert(game.lifetime,
                              {.message = text("ERROR_1001"), .buttons = choice, .layout = layout});
        tour.shot(player, "question");
        // Closes the alert, so that the other layout starts from a clear stage.
        player.tap("CANCEL");
    }

    game.waitScreen.appear();
    game.waitScreen.setProgress("3 / 6");
    tour.shot(player, "busy");
    game.waitScreen.disappear();

    game.lostConnection.show();
    tour.shot(player, "connection lost");
});

} // namespace
} // namespace kelvaro::rig
