/*
 * Moves the content along one axis. A touch runs through handle to grab, drag and coast, while the
 * wheel and timed scrolls run through glide; after construction they all set the place with
 * setOffset, which tells subclasses and then the listener. grip_ exists only while a finger holds
 * the view, destination_ counts only while motion_ runs, and done_ waits for the end of a
 * scrollTo.
 */
#include "engine/widgets/scroll_view.h"

#include "engine/display/stage.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {
namespace {

/// The finger's speed is measured over this last stretch of the touch.
constexpr Millis speedWindow = 100ms;
constexpr Millis coastTime = 1300ms;
constexpr Millis springTime = 300ms;
/// In units per millisecond.
constexpr double slowestCoast = 0.1;
constexpr double fastestCoast = 6;
/// The coasting curve starts at this many times its mean speed.
constexpr double launchFactor = 4;
/// Past an end, the content follows this share of a drag and of what is left of a coast.
constexpr double dragResistance = 0.4;
constexpr double coastResistance = 0.12;
constexpr double longestOvershoot = 48;

} // namespace

ScrollView::ScrollView(Stage& stage, const Box& box, const ScrollOptions& options)
    : DragTaker(stage, {box.x - options.anchor.x * box.w, box.y - options.anchor.y * box.h}),
      options_(options), content_(add<Group>())
{
    resize(box.size());
    clip = Rect{0, 0, box.w, box.h};
    (options.axis == Axis::Horizontal ? content_.x : content_.y) = options.marginBefore;
    onTouch = [this](const Touch& touch) {
        handle(touch);
        return true;
    };
}

double ScrollView::offset() const
{
    return along(content_.position());
}

double ScrollView::scrollSize() const
{
    if (scrollSize_)
        return *scrollSize_;
    const Rect bounds = content_.localBounds();
    return along({bounds.right, bounds.bottom});
}

void ScrollView::setScrollSize(double size)
{
    scrollSize_ = size;
    // Content held by a finger, or on its way for a caller that waits for done, is left alone;
    // otherwise it springs back within the new ends.
    if (!grip_ && !done_ && withinEnds(restingOffset()) != restingOffset())
        scrollTo(restNear(restingOffset()), springTime);
}

void ScrollView::setMargins(double before, double after)
{
    options_.marginBefore = before;
    options_.marginAfter = after;
}

void ScrollView::scrollTo(double offset, Millis time, Done done)
{
    // Stopping comes before the new done is stored, or the new caller would be told that its own
    // scroll was interrupted.
    stop();
    done_ = std::move(done);
    const auto complete = [this] {
        // done_ is emptied before the call, so a handler that starts another scroll does not get
        // reported to again.
        if (const Done done = std::exchange(done_, {}))
            done(Outcome::Completed);
    };
    if (time > 0ms) {
        glide(offset, time, complete);
    } else {
        setOffset(offset);
        complete();
    }
}

void ScrollView::reveal(const DisplayObject& object)
{
    centreOn(along(content_.stageTransform().inverted().map(object.stageBounds().centre())));
    for (Group* group = parent(); group; group = group->parent()) {
        // Only the nearest outer view is called, as its own reveal carries on outwards.
        if (auto* outer = dynamic_cast<ScrollView*>(group))
            return outer->reveal(object);
    }
}

void ScrollView::centreOn(double place)
{
    scrollTo(restNear(length() / 2 - place), 0ms);
}

bool ScrollView::takeFocus(const Touch& touch)
{
    if (isLocked)
        return false;
    grab(touch);
    return true;
}

bool ScrollView::scrollByWheel(Point distance)
{
    if (isLocked)
        return false;
    double turn = along(distance);
    if (turn == 0)
        return false;
    if (options_.step > 0)
        turn = std::copysign(options_.step, turn);
    // Adding to the resting offset, not the present one, lets quick turns of the wheel add up.
    scrollTo(restNear(restingOffset() + turn), springTime);
    return true;
}

void ScrollView::handle(const Touch& touch)
{
    if (touch.phase == Touch::Phase::Began)
        takeFocus(touch);
    // grab has already told the listener of a Began.
    if (!grip_ || touch.phase == Touch::Phase::Began)
        return;
    if (touch.phase != Touch::Phase::Cancelled)
        drag(touch);
    if (touch.phase == Touch::Phase::Moved && !dragged_)
        return;
    if (touch.phase != Touch::Phase::Moved) {
        const Grip grip = *std::exchange(grip_, std::nullopt);
        const auto time = static_cast<double>((grip.recent.back().time - grip.recent.front().time).count());
        const bool isThrown = touch.phase == Touch::Phase::Ended && dragged_ && time > 0;
        // A scroll begun under a finger that has not dragged since is left to finish. Otherwise
        // the throw is the finger's way over the kept samples: 80 units in 100 ms give 0.8.
        if (!motion_.isActive())
            coast(isThrown ? (grip.recent.back().finger - grip.recent.front().finger) / time : 0);
    }
    if (const auto listener = onScrollTouch)
        listener(touch);
}

void ScrollView::grab(const Touch& touch)
{
    stage().setFocus(*this);
    // This has to be read before stop, after which the resting offset is simply the present one.
    caught_ = std::abs(restingOffset() - offset()) > dragSlack;
    stop();
    dragged_ = touch.travel().length() > dragSlack;
    const double inside = withinEnds(offset());
    // Undoes the resistance that drag applies: content 20 past its end counts as pulled by 50, and
    // 50 * 0.4 puts it back at 20, so it does not jump when caught.
    const double unresisted = inside + (offset() - inside) / dragResistance;
    grip_ = Grip{unresisted - fingerOf(touch), {{touch.time, fingerOf(touch)}}};
    Touch began = touch;
    // A touch handed over by a button may be in its Moved phase, yet the listener still sees a
    // beginning.
    began.phase = Touch::Phase::Began;
    if (const auto listener = onScrollTouch)
        listener(began);
}

void ScrollView::drag(const Touch& touch)
{
    grip_->recent.push_back({touch.time, fingerOf(touch)});
    // The newest sample has age 0, so the queue is never emptied.
    while (touch.time - grip_->recent.front().time > speedWindow)
        grip_->recent.pop_front();
    dragged_ = dragged_ || touch.travel().length() > dragSlack;
    if (!dragged_ || isLocked)
        return;
    stop();
    const double wanted = grip_->lead + fingerOf(touch);
    const double inside = withinEnds(wanted);
    setOffset(inside + (options_.bounces ? (wanted - inside) * dragResistance : 0));
}

void ScrollView::coast(double speed)
{
    speed = std::clamp(speed, -fastestCoast, fastestCoast);
    // The mean speed is a quarter of the launch speed: at 2 units per ms the content runs 2 * 1300
    // / 4 = 650 units.
    const double free = offset() + speed * static_cast<double>(coastTime.count()) / launchFactor;
    if (std::abs(speed) < slowestCoast || withinEnds(offset()) != offset() || isLocked) {
        if (restNear(offset()) != offset())
            glide(restNear(offset()), springTime);
        return;
    }
    const double rest = restNear(free);
    const double excess = options_.bounces ? (free - withinEnds(free)) * coastResistance : 0;
    const double turn = rest + std::clamp(excess, -longestOvershoot, longestOvershoot);
    // A shortened way takes less time, so the launch speed still matches the finger. With an end
    // 200 away, the 450 left over give 54, cut to 48; the content turns after 248 units and 496
    // ms, then springs back.
    const Millis time(std::lround(launchFactor * std::abs((turn - offset()) / speed)));
    glide(turn, time, [this, rest] {
        if (offset() != rest)
            glide(rest, springTime);
    });
    // glide has set the turning point as destination; restingOffset must give the final place
    // instead.
    destination_ = rest;
}

void ScrollView::glide(double to, Millis time, Callback then)
{
    motion_.cancel();
    destination_ = to;
    const auto step = [this, from = offset(), to](double share) {
        setOffset(std::lerp(from, to, easing::outQuart(share)));
    };
    motion_ = scope().animate(time, step, std::move(then));
}

void ScrollView::stop()
{
    motion_.cancel();
    if (const Done done = std::exchange(done_, {}))
        done(Outcome::Interrupted);
}

void ScrollView::setOffset(double offset)
{
    (options_.axis == Axis::Horizontal ? content_.x : content_.y) = offset;
    onScrolled();
    if (onMoved)
        onMoved();
}

double ScrollView::withinEnds(double offset) const
{
    const double start = options_.marginBefore;
    // Content shorter than the view has both ends at the start, which also keeps the lower bound
    // from passing the upper one.
    return std::clamp(offset, std::min(start, length() - scrollSize() - options_.marginAfter), start);
}

double ScrollView::restNear(double offset) const
{
    if (options_.step > 0)
        offset -= std::remainder(offset - options_.marginBefore, options_.step);
    return withinEnds(offset);
}

double ScrollView::fingerOf(const Touch& touch) const
{
    // Measured in the view, not in the content, which moves under the finger.
    return along(stageTransform().inverted().map(touch.position));
}

} // namespace kelvaro
