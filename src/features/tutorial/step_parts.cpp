/*
 * Supplies the building blocks from which both tutorial groups are assembled. Each function adds
 * its piece to the parent it is given, so the order of the calls decides what covers what.
 */
#include "features/tutorial/step_parts.h"

#include "ui/kit/palette.h"
#include "ui/kit/slice_image.h"

namespace kelvaro::tutorial {
namespace {

constexpr Color dimColor = palette::black.withAlpha(0.5);

// Boxes are placed by their centre, hence the halves: a stage of 320 by 480 gives a box centred on
// (160, 240).
Box wholeOf(const Stage& stage)
{
    const Size size = stage.size();
    return {size.w / 2, size.h / 2, size.w, size.h};
}

} // namespace

LayoutFrame stepFrames(const Game& game, std::string_view step)
{
    return game.layout.getFrame(step, screens::tutorial.name);
}

void addBackdrop(Group& parent, const Game& game, const Backdrop& backdrop)
{
    parent.add<Image>(game.deviceClass.isTallPhone ? backdrop.tall : backdrop.base, wholeOf(game.stage));
}

Button& addOverlay(Group& parent, Callback onTap)
{
    const Box whole = wholeOf(parent.stage());
    auto& overlay = parent.add<Button>(whole, std::move(onTap));
    overlay.id = "overlay";
    // Centred on (0, 0) because a child's place is counted from the button's centre, which is
    // already the middle of the stage.
    overlay.add<Rectangle>(Box{0, 0, whole.w, whole.h}, dimColor);
    return overlay;
}

Group& addCard(Group& parent, const LayoutFrame& step, Point centre)
{
    auto& card = parent.add<Group>(centre);
    sliceImage::newImage(card, "images/tuto/tuto_block.png", step.sub("bg"));
    return card;
}

Label& addCardText(Group& card, const std::string& text, const LayoutFrame& frame, TextAlign align)
{
    return card.add<Label>(text, frame, LabelStyle{.color = palette::ink, .align = align, .fit = Fit::Block});
}

} // namespace kelvaro::tutorial
