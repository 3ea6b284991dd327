/*
 * Stacks a lit picture on an unlit one at each place and shows or hides only the lit one.
 */
#include "ui/pager/page_dots.h"

namespace kelvaro {

PageDots::PageDots(Stage& stage, const Box& box, double step, int count, const DotPictures& pictures)
    : Group(stage, box.position())
{
    for (int i = 0; i < count; ++i) {
        // Centres the row on 0: four dots with a step of 20 stand at -30, -10, 10 and 30.
        const Box dot{step * (i - (count - 1) / 2.0), 0, box.w, box.h};
        add<Image>(pictures.inactive, dot);
        lights_.push_back(&add<Image>(pictures.active, dot));
    }
    updateDots(0);
}

void PageDots::updateDots(int ind)
{
    for (std::size_t i = 0; i < lights_.size(); ++i)
        lights_[i]->isVisible = std::cmp_equal(i, ind);
}

} // namespace kelvaro
