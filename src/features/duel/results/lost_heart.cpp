/*
 * Bounces in a heart and then its minus one, lets both fall and fade together, and removes the
 * group at the end.
 */
#include "features/duel/results/lost_heart.h"

#include "engine/display/shapes.h"
#include "services/layout.h"

namespace kelvaro::duel {
namespace {

void bounceIn(Image& image, Millis delay)
{
    image.alpha = 0;
    image.setScale(0);
    image.animate({.time = LostHeart::growTime, .delay = delay, .scale = 1.1, .alpha = 1},
                  [&image] { image.animate({.time = LostHeart::settleTime, .scale = 1}); });
}

} // namespace

LostHeart::LostHeart(Stage& stage, const LayoutFrame& frame) : Group(stage, frame.position())
{
    bounceIn(add<Image>("images/game_stats/shining_heart.png", frame.sub("back")), 0ms);
    bounceIn(add<Image>("images/game_stats/less_one.png", frame.sub("sign")), growTime + settleTime);
    // The duration is 2 * (300 + 50) + 300 + 200 = 1200 ms, so the fall starts at 1000 ms. The
    // sign starts at 350 ms and has settled by 700 ms, which leaves the 300 ms of rest.
    animate({.time = fallTime, .delay = duration - fallTime, .y = y + frame["fall"], .alpha = 0},
            [this] { removeSelf(); });
}

} // namespace kelvaro::duel
