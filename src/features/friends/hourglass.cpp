/*
 * Draws the sand as two copies of one filling picture and moves only their clips. Once launched,
 * fall and rotateHourglass start each other in turn through the end of their animations, until
 * `goOn` says no or the owner ends.
 */
#include "features/friends/hourglass.h"

#include "engine/display/shapes.h"

namespace kelvaro::friends {
namespace {

constexpr Millis fallTime = 1200ms;
constexpr Millis turnTime = 800ms;

} // namespace

Hourglass::Hourglass(Stage& stage, const LayoutFrame& frame)
    : Group(stage), filling_(frame.sub("filling")), sand_top_(addSand()), sand_bottom_(addSand())
{
    add<Image>("images/waiting_opponent/hourglass.png", frame);
    showFallen(0);
}

Group& Hourglass::addSand()
{
    auto& sand = add<Group>();
    sand.add<Image>("images/waiting_opponent/hourglass_filling.png", filling_);
    return sand;
}

void Hourglass::showFallen(double share)
{
    const double half = filling_.w / 2;
    const double bulb = filling_.h / 2;
    // Both clips lose height from the top. With a filling 80 high and a share of 0.25, the upper
    // sand spans -30 to 0 and the lower 30 to 40.
    sand_top_.clip = Rect{-half, -bulb * (1 - share), half, 0};
    sand_bottom_.clip = Rect{-half, bulb * (1 - share), half, bulb};
}

void Hourglass::launchFall(Scope& owner, std::function<bool()> goOn)
{
    // It must hold a callable, as calling an empty std::function throws.
    goOn_ = std::move(goOn);
    fall(owner);
}

void Hourglass::fall(Scope& owner)
{
    // A full lower bulb turned upside down looks just like a full upper one.
    rotation = 0;
    showFallen(0);
    if (goOn_())
        owner.animate(
            fallTime, [this](double share) { showFallen(share); },
            [this, &owner] { rotateHourglass(owner); });
}

void Hourglass::rotateHourglass(Scope& owner)
{
    if (goOn_())
        animate(owner, {.time = turnTime, .easing = easing::outQuart, .rotation = 180},
                [this, &owner] { fall(owner); });
}

} // namespace kelvaro::friends
