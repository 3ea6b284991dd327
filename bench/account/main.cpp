// Types into the country search and makes choices in the avatar editor, each timed until its frame is
// painted.
#include "rig/world/world.h"
#include "rules/avatar_model.h"
#include "support/repainter.h"

namespace kelvaro::bench {
namespace {

int measure()
{
    // One world serves both halves of the bench. The search is measured first, then the avatar
    // editor, and the exit code covers both.
    rig::World world;
    rig::Player& player = world.signedIn();
    Stage& stage = player.game().stage;
    Repainter window(stage, player.phone.graphics);
    // Lets whatever an input set going run out and paints it, so that the next timing starts from
    // a screen at rest.
    const auto settle = [&] {
        player.wait(1s);
        window.show();
    };
    // Times the input, one step of the timeline and the painting as a single span. Settling comes
    // after the clock has stopped, so it adds nothing to the result.
    const auto timeUntilShown = [&](const Callback& input) {
        const double time = millisecondsFor([&] {
            input();
            world.timeline.step();
            window.show();
        });
        settle();
        return time;
    };

    player.run([](Game& game) { game.screens.gotoScene(screens::mp_countries); });
    settle();
    std::vector<double> keystrokes;
    for (const std::string word : {"united", "island", "guinea", "marsh"}) {
        // Starts at length 0, so each word begins by replacing the word before with empty text.
        // "marsh" gives 6 samples: "", "m", "ma", "mar", "mars", "marsh".
        for (std::size_t length = 0; length <= word.size(); ++length)
            keystrokes.push_back(
                timeUntilShown([&] { player.phone.native.inputs.back()->type(word.substr(0, length)); }));
    }

    player.run([](Game& game) { game.screens.gotoScene(screens::mp_choose_avatar); });
    settle();
    const LayoutFrame strips =
        player.game().layout.getFrame("ui", screens::mp_choose_avatar.name).sub("scrollbars");
    std::vector<double> choices;
    for (std::size_t category = 0; category < avatarPart::count; ++category) {
        for (const char* name : {"scrollbar2", "scrollbar2", "scrollbar3", "scrollbar1"}) {
            const LayoutFrame strip = strips.sub(name);
            // One item's width and two spaces to the right of the strip's "bg": an item 60 wide
            // with a space of 5 is touched 70 to the right.
            const Point next =
                strip.sub("bg").position() + Point{strip.sub("item").w + 2 * strip["space"], 0};
            choices.push_back(timeUntilShown([&] {
                stage.touch(Touch::Phase::Began, next);
                stage.touch(Touch::Phase::Ended, next);
            }));
        }
    }

    Figures figures;
    figures.atMost("keystroke in the country search, 95th percentile", percentile(keystrokes, 95), 16, "ms");
    Figures::beside("the slowest", percentile(keystrokes, 100), "ms");
    figures.atMost("choice in the avatar editor, 95th percentile", percentile(choices, 95), 16, "ms");
    Figures::beside("the slowest", percentile(choices, 100), "ms");
    return figures.exitCode();
}

} // namespace
} // namespace kelvaro::bench

int main()
{
    return kelvaro::bench::measure();
}
