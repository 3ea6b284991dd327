/*
 * Shows interface controls side by side on pages built by hand, with no account or server data
 * behind them. Each page starts from freshPage(), gets filled and is shot. The first two are also
 * captured as rounds of a training duel, and the last page hands those captures to a pager, so the
 * order of the three matters.
 */
#include "engine/widgets/check_box.h"
#include "engine/widgets/spinner.h"
#include "tour/tour.h"
#include "ui/avatar/round_avatar.h"
#include "ui/kit/custom_switch.h"
#include "ui/kit/date_wheel.h"
#include "ui/kit/gauge.h"
#include "ui/kit/rainbow_text.h"
#include "ui/kit/shadow_text.h"
#include "ui/pager/capture_pager.h"
#include "ui/screen/screen.h"

namespace kelvaro::rig {
namespace {

// Each call empties the screen layer, so a page from an earlier call is no longer in it. The
// backdrop goes in before the group, so that the controls come on top of it.
Group& freshPage(Game& game)
{
    game.layers.screens.clear();
    game.layers.screens.add<Image>(backdrops::home.base, game.stage.box());
    return game.layers.screens.add<Group>();
}

void addControls(Game& game, Group& page)
{
    const double zoom = game.deviceClass.IS_IPAD ? 1.5 : 1;
    // Divides the stage into four columns and seven rows. Columns may be fractions, to centre
    // something wider between two cells: on a stage 400 wide, column 0 lies at 50, column 0.5 at
    // 100 and column 2.5 at 300.
    const auto cell = [&](double column, int row) {
        return Point{game.stage.size().w * (column + 0.5) / 4, game.stage.size().h * (row + 0.6) / 7};
    };
    const auto square = [&](Point at, double side) { return Box{at.x, at.y, side * zoom, side * zoom}; };

    page.add<CustomSwitch>(game.layout, cell(0, 0), false);
    page.add<CustomSwitch>(game.layout, cell(1, 0), true);
    page.add<CheckBox>("images/popup/invite_friends/checkbox.png", square(cell(2, 0), 24)).setOn(true);
    page.add<Spinner>(cell(3, 0), 32 * zoom);
    for (int i = 0; i < 4; ++i) {
        const GaugeLook look{"images/game/ring.png", "images/game/ring_half.png",
                             "images/game/ring_quarter.png", i % 2 == 0 ? 1 : -1};
        auto& gauge = page.add<Gauge>(cell(i, 1), 24 * zoom, look);
        gauge.start(4);
        // The positions 0.7, 1.7, 2.7 and 3.7 each fall in a different quarter of the 4 given to
        // start(), and the direction alternates from one gauge to the next.
        gauge.setPosition(i + 0.7);
    }
    // The first three avatars share one code, so that they differ in their ring options alone.
    const std::string code = AvatarModel::getRandomAvatar(game.random).code;
    page.add<RoundAvatar>(game.avatars, square(cell(0, 2), 60), code);
    page.add<RoundAvatar>(game.avatars, square(cell(1, 2), 60), code,
                          RoundAvatarOptions{.ringTint = palette::green});
    page.add<RoundAvatar>(game.avatars, square(cell(2, 2), 60), code,
                          RoundAvatarOptions{.ring = rings::none});
    page.add<RoundAvatar>(game.avatars, square(cell(3, 2), 60), "https://faces.test/slow.jpg",
                          RoundAvatarOptions{.ring = rings::grey});
    page.add<ShadowText>("120", cell(0.5, 3), ShadowTextStyle{.size = 24 * zoom});
    page.add<RainbowText>(
        cell(2.5, 3), TextAlign::Centre, 24 * zoom,
        std::vector<RainbowText::Fragment>{{"4", palette::green}, {" - 1 - ", {}}, {"2", palette::red}});
    birthWheel(page, game);
}

void addCrowd(Game& game, Group& page)
{
    constexpr int columns = 6;
    constexpr int rows = 10;
    const Size cell{game.stage.size().w / columns, game.stage.size().h / rows};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // The side follows the shorter edge of the cell and leaves a small gap between
            // neighbours: a stage of 390 by 844 has cells of 65 by 84.4 and avatars of 61.1.
            const Box box{(column + 0.5) * cell.w, (row + 0.5) * cell.h, 0.94 * std::min(cell.w, cell.h)};
            page.add<RoundAvatar>(game.avatars, box,
                                  AvatarModel::getRandomAvatar(game.random, {AvatarElements::all}).code);
        }
    }
}

const TourPage controls("controls", [](Tour& tour) {
    Player& player = tour.world.newDevice();
    Game& game = player.build();
    // Set before the controls are added, so that the avatar with a web address is still waiting
    // for its picture when the shot is taken.
    player.phone.network.latency = 1min;
    const Captures captures = Captures::ofTraining();

    addControls(game, freshPage(game));
    tour.shot(player, "controls");
    // Has to happen before the next freshPage(), which clears the controls away.
    game.stage.capture(captures.round(1));

    addCrowd(game, freshPage(game));
    tour.shot(player, "sixty avatars", 2s);
    game.stage.capture(captures.round(2));

    const Box top{game.stage.centre().x, 20, game.stage.size().w};
    freshPage(game).add<CapturePager>(game, top, captures, 2, std::vector<QuestionRef>(1));
    tour.shot(player, "captures");
});

} // namespace
} // namespace kelvaro::rig
