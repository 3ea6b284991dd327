/*
 * Turns touches, wheel steps and direct calls into goToPage, which picks the page, announces it
 * and scrolls there. Page k is at rest when the content's offset is -k widths. With an outer view
 * set, a drag either goes to that view or makes it scroll the pager into place.
 */
#include "ui/pager/swipe_pager.h"

#include <algorithm>
#include <cmath>

namespace kelvaro {
namespace {

/// A swipe is longer than this, and at least this fast in units per millisecond.
constexpr double swipeDistance = 60;
constexpr double swipeSpeed = 0.25;
constexpr Millis outerScrollTime = 400ms;

} // namespace

SwipePager::SwipePager(Stage& stage, const Box& box, int pageCount, Point anchor)
    : ScrollView(stage, box, {.axis = Axis::Horizontal, .anchor = anchor})
{
    setPageCount(pageCount);
    onScrollTouch = [this](const Touch& touch) { follow(touch); };
}

void SwipePager::setPageCount(int count)
{
    pageCount_ = count;
    setScrollSize(count * width);
}

void SwipePager::goToPage(int ind, Millis time)
{
    // Without pages the upper bound is 0 rather than -1, which keeps the clamp valid and gives
    // page 0.
    ind_ = std::clamp(ind, 0, std::max(0, pageCount_ - 1));
    // Calls a copy, so a listener may replace onPageChosen while it runs.
    if (const auto handler = onPageChosen)
        handler(ind_);
    // A scroll that is cut short does not report a settled page.
    scrollTo(-ind_ * width, time, [this](Outcome outcome) {
        if (const auto handler = onPageSettled; handler && outcome == Outcome::Completed)
            handler(ind_);
    });
}

void SwipePager::takeSwipesFrom(ScrollView& page)
{
    page.onScrollTouch = scope().guard([this](const Touch& touch) {
        // 30 across and 10 down goes to the pager; 30 across and 20 down stays with the page.
        if (touch.phase == Touch::Phase::Moved && std::abs(touch.travel().x) > 2 * std::abs(touch.travel().y))
            takeFocus(touch);
    });
}

void SwipePager::shareTouchesWith(ScrollView& outer, double offsetInView)
{
    outer_ = outer;
    offsetInView_ = offsetInView;
}

bool SwipePager::scrollByWheel(Point distance)
{
    // An ordinary wheel turns the pages too, unless there is a view around them for it to scroll.
    const bool isSideways = std::abs(distance.x) > std::abs(distance.y);
    const double turn = isSideways ? distance.x : distance.y;
    if (isLocked || turn == 0 || (outer_ && !isSideways))
        return false;
    // Wheel steps that come during a turn are taken without effect, so one push does not run
    // through several pages.
    if (!isMoving())
        goToPage(ind_ + (turn < 0 ? 1 : -1));
    return true;
}

void SwipePager::centreOn(double place)
{
    // With a width of 300, a place of 650 lies on page 2. Nothing is announced if the pager
    // already rests there.
    if (const int page = static_cast<int>(place / width); page != ind_ || isMoving())
        goToPage(page, 0ms);
}

void SwipePager::follow(const Touch& touch)
{
    switch (touch.phase) {
    case Touch::Phase::Began: break;
    case Touch::Phase::Moved: shareWithOuter(touch); break;
    case Touch::Phase::Ended: goToPage(pageAfter(touch)); break;
    // The drag may have left the content between two pages, so it returns to the current one.
    case Touch::Phase::Cancelled: goToPage(ind_); break;
    }
}

void SwipePager::shareWithOuter(const Touch& touch)
{
    if (!outer_ || isMovingOuter_)
        return;
    if (std::abs(touch.travel().y) > std::abs(touch.travel().x)) {
        outer_->takeFocus(touch);
        return;
    }
    // Set before the scroll starts, so that its end can clear it; until then further moves are
    // ignored.
    isMovingOuter_ = true;
    outer_->scrollTo(outer_->restNear(offsetInView_), outerScrollTime,
                     scope().guard([this](Outcome) { isMovingOuter_ = false; }));
}

int SwipePager::pageAfter(const Touch& touch) const
{
    const double distance = std::abs(touch.travel().x);
    // At least 1 ms, so the division below never meets zero.
    const auto time = static_cast<double>(std::max(touch.time - touch.startTime, 1ms).count());
    // 80 units in 200 ms make 0.4 and turn one page; 80 in 400 ms make 0.2 and fall through to the
    // nearest page.
    if (distance > swipeDistance && distance / time >= swipeSpeed)
        return ind_ + (touch.travel().x < 0 ? 1 : -1);
    return static_cast<int>(std::lround(-offset() / width));
}

} // namespace kelvaro
