// Pages side by side, each as wide as the view, that a swipe turns and a slow drag settles on.
#pragma once

#include "engine/widgets/scroll_view.h"

namespace kelvaro {

/// Pages count from 0; page k covers k to k + 1 widths of content().
class SwipePager : public ScrollView {
public:
    SwipePager(Stage& stage, const Box& box, int pageCount, Point anchor = anchors::top);

    /// A page was chosen, perhaps the same one again; and later, the pager has come to rest on it.
    std::function<void(int ind)> onPageChosen;
    std::function<void(int ind)> onPageSettled;

    /// The page on show, or being scrolled to.
    int ind() const { return ind_; }
    int pageCount() const { return pageCount_; }
    void setPageCount(int count);

    void goToPage(int ind, Millis time = defaultTime);

    /// For a vertical scroll view on a page: a touch on it that goes mostly sideways comes to the pager.
    void takeSwipesFrom(ScrollView& page);

    /// For a vertical scroll view around the pager: a touch that goes mostly up or down is handed to it, and
    /// any other scrolls it to that offset, where the pager is well in view.
    void shareTouchesWith(ScrollView& outer, double offsetInView);

    bool scrollByWheel(Point distance) override;

protected:
    void centreOn(double place) override;
    /// The page that a touch which has just ended asks for. It may lie beyond the ends.
    virtual int pageAfter(const Touch& touch) const;

private:
    void follow(const Touch& touch);
    void shareWithOuter(const Touch& touch);

    int pageCount_ = 0;
    int ind_ = 0;
    Ref<ScrollView> outer_;
    double offsetInView_ = 0;
    bool isMovingOuter_ = false;
};

} // namespace kelvaro
