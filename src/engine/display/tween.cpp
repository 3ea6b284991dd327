/*
 * Animates an object by turning a tween into a step function, which a job on the event loop
 * drives. Each step visits the tweened properties in one fixed order, and the start values are
 * stored by that order. The job carries the lifetimes of both its owner and the object's
 * animations.
 */
#include "engine/core/event_loop.h"
#include "engine/core/job.h"
#include "engine/display/display_object.h"

#include <cmath>

namespace kelvaro {
namespace {

/// Calls `visit(property, target)` for each property that the tween moves.
template <class Visit>
void forEachProperty(DisplayObject& object, const Tween& tween, Visit visit)
{
    const auto offer = [&](double& property, const std::optional<double>& target) {
        if (target)
            visit(property, *target);
    };
    offer(object.x, tween.x);
    offer(object.y, tween.y);
    offer(object.width, tween.width);
    offer(object.height, tween.height);
    // A target for one axis wins over the common scale: scale 2 with xScale 3 gives 3 across and 2
    // down.
    offer(object.xScale, tween.xScale ? tween.xScale : tween.scale);
    offer(object.yScale, tween.yScale ? tween.yScale : tween.scale);
    offer(object.rotation, tween.rotation);
    offer(object.alpha, tween.alpha);
    // These stay last, so that a mask that comes or goes midway does not shift the start values of
    // the others.
    if (object.mask) {
        offer(object.mask->x, tween.maskX);
        offer(object.mask->y, tween.maskY);
    }
}

/// Start values are read at the first step, so a delayed animation starts from wherever the object is by
/// then.
std::function<void(double)> stepsOf(DisplayObject& object, const Tween& tween)
{
    // The object is held by reference, so no step may run after it is gone. The tween is copied,
    // and the start values live on between calls.
    return [&object, tween, starts = std::vector<double>()](double share) mutable {
        std::size_t i = 0;
        forEachProperty(object, tween, [&](double& property, double target) {
            // True for each property in the first step only. Later, a start of 10 and a target of
            // 110 at an eased share of 0.25 give 35.
            if (i == starts.size())
                starts.push_back(property);
            property = std::lerp(starts[i++], target, tween.easing(share));
        });
    };
}

} // namespace

Task DisplayObject::animate(const Tween& tween, Callback done)
{
    return animate(scope_, tween, std::move(done));
}

Task DisplayObject::animate(Scope& owner, const Tween& tween, Callback done)
{
    std::function<void(double)> step = stepsOf(*this, tween);
    // With no time to pass, the end values are set before returning. The empty step then keeps the
    // job from overwriting what the caller sets afterwards, while `done` still goes through the
    // loop.
    if (tween.time + tween.delay <= 0ms) {
        step(1);
        step = [](double) {};
    }
    // The first argument spans the delay too: 200 ms of delay and 300 ms of time give 500 here and
    // a length of 300.
    return owner.loop().start(tween.delay + tween.time, {.kind = Job::Kind::Animation,
                                                         .owner = owner.lifetime(),
                                                         .length = tween.time,
                                                         .callback = std::move(done),
                                                         .step = std::move(step),
                                                         .target = animations_.lifetime()});
}

} // namespace kelvaro
