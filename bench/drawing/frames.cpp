/*
 * Times frames in two animations, full screens sliding past each other and popups zooming in, on a
 * stage drawn for a fake phone. Each move changes positions, scales or alphas by an eased share
 * and has the repainter show the result, whose time becomes one sample. The slides must run before
 * the popups, since their last screen stays on the stage as the background for these. Plain blits
 * are timed for comparison, and a still screen must need no repainting.
 */
#include "drawing/measures.h"
#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "rig/device/fake_device.h"
#include "support/repainter.h"

namespace kelvaro::bench {
namespace {

// With 24 frames to a move, 30 repeats give 720 samples for each animation.
constexpr int repeats = 30;
constexpr int framesPerMove = 24;
constexpr double frameBudget = 8;

void addRow(Group& parent, double y, const std::string& name)
{
    Group& row = parent.add<Group>(Point{0, y});
    row.add<Image>("images/popup/invite_friends/friend_cell.png", Box{0, 0, 270, 48})
        .slice({248, 44}, {10, 10, 238, 34});
    row.add<Image>("images/avatar_default.png", Box{-108, 0, 40, 40})
        .setMask("images/avatar/mask_circle.png", {40, 40});
    row.add<Image>("images/avatar/avatar_big.png", Box{-108, 0, 42, 42});
    row.add<Text>(name, TextStyle{.size = 16, .align = TextAlign::Left}, Point{-80, -8});
    row.add<Text>("Games against " + name, TextStyle{.size = 10, .align = TextAlign::Left}, Point{-80, 10});
    row.add<Image>("images/flags/fr.png", Box{48, -8, 20, 15});
    Image& button = row.add<Image>("images/login/green.png", Box{98, 0, 64, 38});
    button.source = sheetCell(0, 2);
    button.slice({40, 46}, {14, 14, 26, 32});
    row.add<Text>("PLAY", TextStyle{.embossed = true}, Point{98, 0});
}

/// Each list has names of its own, so that none of its texts has been drawn before.
void addList(Group& parent, int rows, const std::string& name)
{
    // Centres the list on its parent: 9 rows lie from -208 to 208, 6 rows from -130 to 130.
    // Dividing by 2.0 keeps the half that an even number of rows needs.
    for (int i = 0; i < rows; ++i)
        addRow(parent, (i - (rows - 1) / 2.0) * 52, name + "_" + std::to_string(i));
}

Group& addScreen(Stage& stage, const std::string& name)
{
    Group& screen = stage.root().add<Group>(stage.centre());
    screen.add<Image>("images/home/bg_568h.png", Box{0, 0, 320, 568});
    screen.add<Image>("images/home3/rectangle_black.png", Box{0, 0, 296, 476})
        .slice({290, 187}, {10, 10, 280, 177});
    screen.add<Rectangle>(Box{0, -262, 320, 44}, Color::hex(0x0A2A52));
    screen.add<Text>(name, TextStyle{.size = 20}, Point{0, -262});
    addList(screen, 9, name);
    return screen;
}

/// Calls `step` with shares from just above 0 to 1, eased, and times the frame after each.
template <class Step>
void animate(Repainter& display, std::vector<double>& times, const Step& step)
{
    for (int frame = 1; frame <= framesPerMove; ++frame) {
        // Moves fast at first and slows to a stop: frame 1 gives about 0.07, frame 12 about 0.71
        // and frame 24 gives 1.
        step(std::sin(M_PI / 2 * frame / framesPerMove));
        times.push_back(display.show());
    }
}

std::vector<double> slides(Stage& stage, Repainter& display)
{
    std::vector<double> times;
    Group* leaving = &addScreen(stage, "Camille");
    // Paints the first screen untimed. Each later one is first drawn within a timed frame, as its
    // texts are new.
    display.show();
    for (int i = 0; i < repeats; ++i) {
        Group& coming = addScreen(stage, "marco" + std::to_string(i));
        animate(display, times, [&](double share) {
            // On a stage 320 wide, half a share puts the leaving screen's centre at 0 and the
            // coming one's at 320, so their edges always meet.
            leaving->x = stage.centre().x - share * stage.size().w;
            coming.x = leaving->x + stage.size().w;
        });
        // Makes the coming screen the next to leave and removes the old one, so a single screen
        // remains between moves and after the last.
        std::exchange(leaving, &coming)->removeSelf();
    }
    return times;
}

std::vector<double> popups(Stage& stage, Repainter& display)
{
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        Rectangle& dimming = stage.root().add<Rectangle>(stage.box(), Color::grey(0));
        Group& popup = stage.root().add<Group>(stage.centre());
        popup.add<Image>("images/popup/bg2.png", Box{0, 0, 296, 360}).slice({120, 120}, {18, 18, 102, 102});
        addList(popup, 6, "friend" + std::to_string(i));
        animate(display, times, [&](double share) {
            dimming.alpha = 0.6 * share;
            popup.alpha = share;
            popup.xScale = popup.yScale = 0.5 + share / 2;
        });
        // Nothing is shown between this removal and the next popup, so the next popup's first
        // timed frame also repaints what this one covered.
        dimming.removeSelf();
        popup.removeSelf();
    }
    return times;
}

} // namespace

void measureFrames(Figures& figures)
{
    rig::Timeline timeline;
    rig::FakeDevice phone(timeline);
    Stage stage(phone.device, {320, 568});
    Repainter display(stage, phone.graphics);
    figures.atMost("slide between two full screens, 99th percentile", percentile(slides(stage, display), 99),
                   frameBudget, "ms");
    figures.atMost("popup zooming over a full screen, 99th percentile",
                   percentile(popups(stage, display), 99), frameBudget, "ms");

    std::vector<double> blits(repeats * framesPerMove);
    std::ranges::generate(blits, [&] { return display.blit(); });
    Figures::beside("a plain full-screen blit, 99th percentile", percentile(blits, 99), "ms");

    // The first call takes in the removal of the last popup. The second finds nothing changed, so
    // it should repaint no area.
    display.show();
    display.show();
    figures.atMost("repainted on a still screen", display.repaintedAreas(), 0, "areas");
}

} // namespace kelvaro::bench
