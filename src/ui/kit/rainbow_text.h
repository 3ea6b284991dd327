// One line of text made of pieces in different colours, aligned as a whole.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace kelvaro {

class RainbowText : public Group {
public:
    struct Fragment {
        std::string text;
        Color color;
    };

    /// The line begins at, is centred on, or ends at the position.
    RainbowText(Stage& stage, Point position, TextAlign align, double size,
                const std::vector<Fragment>& fragments);

    /// Pieces count from 0.
    void colorFragment(std::size_t index, Color color) { pieces_.at(index)->style.color = color; }

private:
    std::vector<Text*> pieces_;
};

} // namespace kelvaro
