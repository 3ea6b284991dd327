// One line of text over a shifted copy of itself in another colour.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"
#include "ui/kit/palette.h"

namespace kelvaro {

struct ShadowTextStyle {
    double size = 14;
    Color frontColor;
    Color shadowColor = palette::navy;
    Point shadowOffset{0, 1};
    Point anchor = anchors::centre;
};

class ShadowText : public Group {
public:
    ShadowText(Stage& stage, const std::string& text, Point position, const ShadowTextStyle& style);

    void update(const std::string& text);

private:
    Text& shadow_;
    Text& front_;
};

} // namespace kelvaro
