// A row of dots, one for each page, of which the current page's is lit.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace kelvaro {

struct DotPictures {
    File active = "images/stats/dot_active.png";
    File inactive = "images/stats/dot_unactive.png";
};

class PageDots : public Group {
public:
    /// The box gives the middle of the row and the size of one dot. The first dot starts lit.
    PageDots(Stage& stage, const Box& box, double step, int count, const DotPictures& pictures = {});

    /// Lights the dot of that page, counted from 0, and no other.
    void updateDots(int ind);

private:
    std::vector<Image*> lights_;
};

} // namespace kelvaro
