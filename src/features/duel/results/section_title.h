// A heading between two thin lines.
#pragma once

#include "engine/display/group.h"

namespace kelvaro {
class LayoutFrame;
}

namespace kelvaro::duel {

class SectionTitle : public Group {
public:
    /// Centred on the frame, which has a font size and a "margin" between the text and the lines. The lines
    /// reach to the ends of its width.
    SectionTitle(Stage& stage, const LayoutFrame& frame, const std::string& text);
};

} // namespace kelvaro::duel
