/*
 * Provides a time-driven spin, a sheet that dims the stage and a pair of card transitions. popIn()
 * and popOut() each cancel the card's running animations first, so that one can interrupt the
 * other without both changing its scale and alpha.
 */
#include "ui/kit/effects.h"

#include "engine/core/event_loop.h"
#include "engine/display/stage.h"

namespace kelvaro {
namespace {

constexpr double shrunk = 0.8;

} // namespace

Task spin(DisplayObject& object, Millis perTurn)
{
    const Clock& clock = object.stage().loop().clock();
    return object.scope().eachFrame([&object, &clock, perTurn, start = clock.running()] {
        // The angle follows the time passed, not the number of frames, so uneven frames do not
        // change the speed. With turns of 800 ms, 1000 ms leaves 200 ms, or 90 degrees. A perTurn
        // of zero would divide by zero.
        const Millis intoTurn = (clock.running() - start) % perTurn;
        object.rotation = 360 * static_cast<double>(intoTurn.count()) / static_cast<double>(perTurn.count());
    });
}

Rectangle& addDim(Group& parent, Color color)
{
    const Size stage = parent.stage().size();
    auto& dim = parent.add<Rectangle>(Box{0, 0, stage.w, stage.h}, color);
    dim.swallowTouches();
    dim.coversNativeControls = true;
    return dim;
}

void popIn(DisplayObject& card, Millis time, Callback done)
{
    card.cancelAnimations();
    // Only the scale is reset here; the fade starts from the alpha that the card has, so a card
    // that is already opaque just grows.
    card.setScale(shrunk);
    card.animate({.time = time, .scale = 1, .alpha = 1}, std::move(done));
}

void popOut(DisplayObject& card, Millis time, Callback done)
{
    card.cancelAnimations();
    card.animate({.time = time, .scale = shrunk, .alpha = 0}, std::move(done));
}

} // namespace kelvaro
