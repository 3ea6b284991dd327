/*
 * Routes touches, taps and wheel turns to display objects. One touch is tracked at a time: touch()
 * updates it and deliver() offers it front to back until a handler accepts, unless an object holds
 * the focus and gets it alone. A touch that ends without having moved far is then offered as a
 * tap. Focus and first taker last only until the touch ends or is cancelled.
 */
#include "engine/core/event_loop.h"
#include "engine/display/stage.h"

namespace kelvaro {
namespace {

constexpr double tapSlack = 8;

/// Adds the objects with a handler under `point` (in the parent's coordinates); returns whether any was hit.
bool collectTargets(DisplayObject& object, Point point, std::vector<Ref<DisplayObject>>& targets)
{
    if (!object.isVisible || object.alpha <= 0)
        return false;
    const Point local = object.transform().inverted().map(point);
    bool hit = false;
    if (const Group* group = object.asGroup()) {
        if (group->clip && !group->clip->contains(local))
            return false;
        // A clipped group is hit anywhere inside its clip, even between children; any other group
        // only where a child is.
        hit = group->clip.has_value();
        const auto children = group->children();
        // Walks from the front, and calls before testing `hit` so that no child is skipped. A
        // group follows its children: with B in front of A in group G, all hit and with handlers,
        // the order is B, A, G.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            hit = collectTargets(**child, local, targets) || hit;
    } else {
        hit = object.localBounds().contains(local);
    }
    if (hit && (object.onTouch || object.onTap))
        targets.emplace_back(object);
    return hit;
}

/// Calls a copy, since a handler may replace itself.
bool offer(const Ref<DisplayObject>& target, const Touch& touch)
{
    const auto handler = target ? target->onTouch : nullptr;
    return handler && handler(touch);
}

} // namespace

std::vector<Ref<DisplayObject>> Stage::touchTargets(Point point) const
{
    std::vector<Ref<DisplayObject>> targets;
    if (area().contains(point))
        collectTargets(*root_, point, targets);
    return targets;
}

void Stage::touch(Touch::Phase phase, Point position)
{
    const Millis now = loop().clock().running();
    if (phase == Touch::Phase::Began) {
        // The old touch is closed at its last position first, so its handlers are not left waiting
        // for an end.
        if (touch_)
            touch(Touch::Phase::Cancelled, touch_->position);
        touch_ = Touch{.start = position, .startTime = now};
        mayBeTap_ = true;
    }
    if (!touch_)
        return;
    touch_->phase = phase;
    touch_->position = position;
    touch_->time = now;
    // Once lost, the tap does not return: travels of 0, 9 and 2 make none.
    mayBeTap_ = mayBeTap_ && touch_->travel().length() <= tapSlack;

    // Relies on dispatch running this before it returns, as the touch state is cleared right
    // below.
    loop().dispatch([this] {
        const Touch event = *touch_;
        deliver(event);
        // Read after deliver(), because a handler may have moved the focus and so ruled out the
        // tap.
        if (event.phase == Touch::Phase::Ended && mayBeTap_)
            deliverTap(event.position);
    });
    if (phase == Touch::Phase::Ended || phase == Touch::Phase::Cancelled) {
        touch_.reset();
        focus_.reset();
        firstTaker_.reset();
    }
}

void Stage::deliver(const Touch& touch)
{
    if (focus_) {
        // Offers through a copy, since the handler may call setFocus and replace `focus_`.
        offer(Ref(*focus_), touch);
        return;
    }
    for (const auto& target : touchTargets(touch.position)) {
        if (offer(target, touch)) {
            // Being first taker does not bind later phases, which go to whatever lies under the
            // point by then; only the focus does that.
            if (touch.phase == Touch::Phase::Began)
                firstTaker_ = target;
            return;
        }
    }
}

void Stage::deliverTap(Point position)
{
    // The outer test asks whether anything took the start of the touch, the inner one whether that
    // object still exists. If it has gone or is hidden, there is no tap.
    if (firstTaker_ && !(*firstTaker_ && (*firstTaker_)->isShown()))
        return;
    for (const auto& target : touchTargets(position)) {
        if (const Callback handler = target->onTap) {
            handler();
            return;
        }
        // Objects behind the one that took the touch get no tap, even if it has no tap handler
        // itself.
        if (firstTaker_ && firstTaker_->get() == target.get())
            return;
    }
}

void Stage::setFocus(DisplayObject& object)
{
    if (!touch_ || (focus_ && focus_->get() == &object))
        return;
    // The new holder is in place before the former is told, whose handler may call setFocus in
    // turn. A first focus leaves the tap possible; a change of holder ends it.
    if (const auto former = std::exchange(focus_, Ref(object))) {
        mayBeTap_ = false;
        Touch cancelled = *touch_;
        cancelled.phase = Touch::Phase::Cancelled;
        offer(*former, cancelled);
    }
}

void Stage::wheel(Point position, Point distance)
{
    const auto targets = touchTargets(position);
    if (touch_ || targets.empty())
        return;
    loop().dispatch([&] {
        // Most wheels turn one way only, so a turn that nothing takes is offered again sideways.
        for (const Point turn : {distance, Point{distance.y, 0}}) {
            // Climbs from the frontmost target through its parents only. A turn of (0, 30) that
            // none of them takes is tried again as (30, 0).
            for (DisplayObject* object = targets.front().get(); object; object = object->parent()) {
                if (object->scrollByWheel(turn))
                    return;
            }
        }
    });
}

} // namespace kelvaro
