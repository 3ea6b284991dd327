/*
 * Fits a text to its frame by changing either its size or its wording. The constructors settle the
 * starting size and the room, and setText then does the fitting, each time from wanted_ and not
 * from the last result, so a short text after a long one gets its full size back.
 */
#include "ui/kit/label.h"

#include "ui/kit/custom_text.h"

#include <limits>

namespace kelvaro {
namespace {

LabelStyle sizedBy(const LayoutFrame& frame, LabelStyle style)
{
    // A size given by the caller wins, then the frame's own font, then its "font" entry.
    if (style.size <= 0)
        style.size = frame.font > 0 ? frame.font : frame["font"];
    return style;
}

double orUnlimited(double length)
{
    // A missing length becomes a limit that no text reaches, so the fitting needs no special case
    // for it.
    return length > 0 ? length : std::numeric_limits<double>::max();
}

} // namespace

Label::Label(Stage& stage, const std::string& text, const LayoutFrame& frame, const LabelStyle& style)
    : Label(stage, text, static_cast<const Box&>(frame), sizedBy(frame, style))
{
}

Label::Label(Stage& stage, const std::string& text, const Box& frame, const LabelStyle& style)
    : Text(stage, "",
           {style.size, style.color, style.fit == Fit::Block ? frame.w : 0, style.align, style.embossed},
           frame.position()),
      wanted_(style), room_{orUnlimited(frame.w), orUnlimited(style.fit == Fit::Block ? frame.h : 0)}
{
    setText(text);
}

void Label::setText(const std::string& to)
{
    text = fullText_ = to;
    switch (wanted_.fit) {
    case Fit::Line:
        style.size = customText::fontSize(stage(), to, room_.w, wanted_.size, wanted_.minSize);
        break;
    case Fit::Block:
        style.size = customText::fontSizeBlock(stage(), to, room_, wanted_.size, wanted_.minSize);
        break;
    case Fit::Ellipsis: text = customText::threeDotsText(stage(), to, room_.w, style.size); break;
    }
}

bool Label::fitsItsFrame() const
{
    // Half a unit of overrun still counts as fitting. Outside Fit::Block the height has no limit
    // here, so the width decides.
    constexpr double slack = 0.5;
    return size().w - slack <= room_.w && size().h - slack <= room_.h;
}

} // namespace kelvaro
