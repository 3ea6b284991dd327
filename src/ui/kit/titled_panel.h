// A dark rounded panel under a blue title bar.
#pragma once

#include "engine/display/group.h"
#include "ui/kit/label.h"

namespace kelvaro {

/// Its origin is the middle of its top edge.
class TitledPanel : public Group {
public:
    /// The box gives that point and the panel's size, title bar included.
    TitledPanel(Stage& stage, const Layout& layout, const Box& box, const std::string& title);

    Label& title() const { return title_; }
    double titleBarHeight() const { return titleBar_.height; }

    void setHeight(double to) { height = background_.height = to; }

private:
    Image& background_;
    Image& titleBar_;
    Label& title_;
};

} // namespace kelvaro
