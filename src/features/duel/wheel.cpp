/*
 * Turns the wheel by a clock and lets physics move only the pointer. Each frame of a spin, turnTo
 * rotates the category picture and carries the pegs round with it; the pegs strike the pointer,
 * and each new contact plays a sound. The result is drawn before the wheel moves, so the end angle
 * and the length of the spin are known from the start. spin_ holds the running spin and is what
 * makes a second start do nothing.
 */
#include "features/duel/wheel.h"

#include "engine/display/shapes.h"
#include "services/services.h"

#include <algorithm>
#include <cmath>

namespace kelvaro::duel {
namespace {

constexpr double fullTurn = 360;
// 360 / 20 = 18 degrees, which is also the distance between two pegs.
constexpr double segmentAngle = fullTurn / Wheel::segments;
constexpr int segmentsPerCategory = Wheel::segments / allCategories.size();
/// The wheel rests this many degrees short of the next peg.
constexpr double restMargin = 3;

/// One even turn, then a slowing one whose mean speed is the same for every segment.
constexpr Millis duration1 = 1000ms;
constexpr double slowDegreesPerSecond = 120;

// In shares of the wheel's size.
constexpr double hubSize = 94.0 / 304;
constexpr double pointerSize = 44.0 / 304;
constexpr double pegSize = 24.0 / 304;
constexpr double pegDistance = 0.4;
constexpr double pivotDistance = 0.46;

constexpr Point pointerAnchor{0.5, 17.0 / 44};
constexpr double pointerStartAngle = -20;
constexpr double pointerSwing = 60;
constexpr double pointerDamping = 9;

/// From 1. The categories follow each other round the wheel in the order of their declaration.
int drawSegment(Random& random, Category category)
{
    if (category == Category::unknown)
        return random.between(1, Wheel::segments);
    // With four segments to a category, the one whose value is 2 gets 8 + 1 to 4, so segments 9 to
    // 12.
    return static_cast<int>(category) * segmentsPerCategory + random.between(1, segmentsPerCategory);
}

} // namespace

Wheel::Wheel(Stage& stage, Services& services, const LayoutFrame& frame)
    : Group(stage), services_(services), physics_(scope(), {0, frame["gravity"]}), push_(frame["push"])
{
    // The pictures, the pointer and the pegs are all sized from width and height, so the frame is
    // placed before anything is added.
    place(frame);
    const Box whole{0, 0, width, height};
    add<Image>("images/category/roue.png", whole);
    add<Image>("images/category/reflet.png", whole);
    mobile_ = add<Image>("images/category/categories.png", whole);
    add<Image>("images/category/turn.png", Box{0, 0, width * hubSize, height * hubSize});
    hangPointer(frame);
    addPegs(frame["peg_radius"]);

    // The first contact is only the pointer settling against a peg.
    physics_.contactBegan.connect(scope(), [this] {
        if (!std::exchange(FIRST_COLLISION_, false))
            services_.sounds.play(TAC_SOUND);
    });
}

void Wheel::hangPointer(const LayoutFrame& frame)
{
    // On a wheel 304 high the pivot lies 139.84 above the centre and the topmost peg 121.6, about
    // 18 lower. The pointer's picture reaches 27 below its anchor when it hangs straight, so it
    // stands in the pegs' way.
    const Point pivot{0, -pivotDistance * height};
    // An unseen object for the static body that the pointer hangs from.
    auto& nail = add<Image>("images/empty.png", Box{pivot.x, pivot.y, 1, 1});
    nail.isVisible = false;
    pick_ = add<Image>("images/category/pointe.png",
                       Box{pivot.x, pivot.y, width * pointerSize, height * pointerSize});
    pick_->anchor = pointerAnchor;
    pick_->rotation = pointerStartAngle;

    const LayoutFrame triangle = frame.sub("triangle");
    const double top = triangle["top"];
    physics_.addBody(nail, {.kind = BodyKind::Static});
    physics_.addBody(*pick_,
                     {.corners = {{triangle.w / 2, top}, {0, triangle["tip"]}, {-triangle.w / 2, top}},
                      .friction = 0.1,
                      .bounce = 0.4,
                      .angularDamping = pointerDamping,
                      .isBullet = true});
    physics_.addPivot(nail, *pick_, pivot, pointerSwing);
}

void Wheel::addPegs(double radius)
{
    for (DisplayObject*& dot : dots_)
        dot = &add<Image>("images/category/dot.png", Box{0, 0, width * pegSize, height * pegSize});
    // Spreads the pegs round the rim before they get bodies; until then they all lie at the
    // centre. turnTo uses every entry of dots_, so the array has to be filled by now.
    turnTo(0);
    // Kinematic bodies go where turnTo puts them and are not pushed back by the pointer.
    for (DisplayObject* dot : dots_)
        physics_.addBody(*dot, {.kind = BodyKind::Kinematic, .radius = radius});
}

void Wheel::start(const Callback& cb, Category category)
{
    if (spin_.isActive())
        return;
    // Segment 9 gives 360 + 162 - 3 = 519 degrees, seen as 159, and a second part of 519 / 120 =
    // 4.325 s. The margin keeps a peg from stopping exactly at the top, under the pointer.
    const double endAngle = fullTurn + segmentAngle * drawSegment(services_.random, category) - restMargin;
    const auto duration2 =
        std::chrono::round<Millis>(std::chrono::duration<double>(endAngle / slowDegreesPerSecond));
    physics_.applyForce(*pick_, {push_, 0}, {0, 10});
    services_.sounds.play(TAC_SOUND);
    turnTo(0);

    // Not an animation: those wait while the connection is lost, and the opponent's wheel does not.
    spin_ = scope().eachFrame([=, this, startTime = services_.clock.running()] {
        const Millis elapsed = services_.clock.running() - startTime;
        if (elapsed < duration1) {
            turnTo(fullTurn * elapsed / duration1);
            return;
        }
        // The second part counts from 0 again, which looks the same as the 360 just reached, so
        // the wheel does not jump. The share is capped at 1 so that a late frame still ends
        // exactly on endAngle.
        const double share = std::min(1.0, 1.0 * (elapsed - duration1) / duration2);
        turnTo(endAngle * easing::outQuart(share));
        if (share < 1)
            return;
        // Ended before cb is called, so a start made from within cb is not ignored.
        spin_.cancel();
        if (cb)
            cb();
    });
}

void Wheel::turnTo(double degrees)
{
    // Keeps angle() within one turn, while the pegs below work from the full angle.
    mobile_->rotation = std::fmod(degrees, fullTurn);
    for (DisplayObject* dot : dots_) {
        // Turns the topmost peg position about the centre by this peg's own angle, 18 degrees on
        // from the last. The pegs are not children of the turning picture, so its rotation does
        // not move them.
        dot->moveTo(Transform::of({}, degrees, 1, 1).map(Point{0, -pegDistance * height}));
        degrees += segmentAngle;
    }
}

} // namespace kelvaro::duel
