/*
 * Fills the swipe strip with a picture and a text for each page, and picks the page on which a
 * released touch comes to rest.
 */
#include "features/tutorial/carousel.h"

#include "features/tutorial/step_parts.h"

#include <cmath>

namespace kelvaro::tutorial {
namespace {

constexpr double flickDistance = 40;
/// In units per millisecond.
constexpr double flickSpeed = 0.2;

// Both limits must be met: 60 units in 200 ms is 0.3 per ms and counts, 60 in 400 ms is too slow.
// A touch of no duration is ruled out before the division.
bool isFlick(const Touch& touch)
{
    const double distance = std::abs(touch.travel().x);
    const auto time = static_cast<double>((touch.time - touch.startTime).count());
    return distance >= flickDistance && time > 0 && distance / time >= flickSpeed;
}

} // namespace

Carousel::Carousel(Stage& stage, const Game& game, const LayoutFrame& step)
    : SwipePager(stage, step.sub("scroll"), pages)
{
    Group& strip = content();
    strip.add<Image>("images/tuto/trophy.png", step.sub("coupe"));
    addCardText(strip, game.texts.string("TUTO_STEP_3_A"), step.sub("text1"));
    strip.add<Image>("images/tuto/div_upgrade.png", step.sub("promotion"));
    addCardText(strip, game.texts.string("TUTO_STEP_3_B"), step.sub("text2"), TextAlign::Left);
    strip.add<Image>("images/tuto/div_downgrade.png", step.sub("relegation"));
    addCardText(strip, game.texts.string("TUTO_STEP_3_C"), step.sub("text3"), TextAlign::Left);
}

int Carousel::pageAfter(const Touch& touch) const
{
    // The offset is negative once the strip has moved left. With a width of 300, -390 gives 1.3: a
    // slow release rounds to page 1, a flick to the left goes on to 2, one to the right back to 1.
    const double place = -offset() / width;
    if (!isFlick(touch))
        return static_cast<int>(std::lround(place));
    return static_cast<int>(touch.travel().x < 0 ? std::ceil(place) : std::floor(place));
}

} // namespace kelvaro::tutorial
