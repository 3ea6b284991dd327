// A text that keeps within its frame, whatever the language or the name put into it.
#pragma once

#include "engine/display/shapes.h"
#include "services/layout.h"

namespace kelvaro {

enum class Fit {
    /// One line, shrunk to the frame's width.
    Line,
    /// Wrapped to the frame's width and, if the frame has a height, shrunk to it.
    Block,
    /// One line, cut with "..." at the frame's width.
    Ellipsis,
};

struct LabelStyle {
    /// The size to start from. A layout frame supplies its own when this is 0.
    double size = 0;
    Color color;
    /// Also says which side of the text lies at the frame's x.
    TextAlign align = TextAlign::Centre;
    Fit fit = Fit::Line;
    bool embossed = false;
    double minSize = 3;
};

class Label : public Text {
public:
    /// A frame without a width leaves the text as it is.
    Label(Stage& stage, const std::string& text, const Box& frame, const LabelStyle& style);
    Label(Stage& stage, const std::string& text, const LayoutFrame& frame, const LabelStyle& style = {});

    /// Fits the new text afresh.
    void setText(const std::string& to);

    /// The text before any cut.
    const std::string& fullText() const { return fullText_; }
    bool fitsItsFrame() const;

private:
    LabelStyle wanted_;
    Size room_;
    std::string fullText_;
};

} // namespace kelvaro
