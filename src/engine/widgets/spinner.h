// A ring of fading spokes that turns for as long as it exists, to show that something is on its way.
#pragma once

#include "engine/display/group.h"

namespace kelvaro {

class Spinner : public Group {
public:
    Spinner(Stage& stage, Point centre, double diameter = 32, Color color = {});
};

} // namespace kelvaro
