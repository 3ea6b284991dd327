/*
 * Builds buttons around labels whose font size is found by measuring the text when the button is
 * made. The nine-slice kind also takes its width from the measured text, while the other two keep
 * the size of their frame. The frame version of customButton::create() only fills in Options for
 * the general one. Where a button has pictures, its label moves with the face on a press.
 */
#include "ui/kit/buttons.h"

#include "ui/kit/custom_text.h"

namespace kelvaro {
namespace {

constexpr double smallestLabel = 3;

/// A button's face sits above a lip and sinks over it when pressed; the label goes with the face.
void rideOnFace(Button& button)
{
    constexpr double lip = 3;
    button.label().y -= lip / 2;
    // The moves are relative, so pressed and released must alternate or the label would drift.
    // With a lip of 3 it rests 1.5 above its set place and sinks to 1.5 below it.
    button.onPressed = [&button](bool pressed) { button.label().y += pressed ? lip : -lip; };
}

} // namespace

Button& customButton::create(Group& parent, const Options& options)
{
    // Without an offset, a maxWidth of 200 and margins of 5 leave 190 for the text.
    const double around = 2 * options.minMargin + options.labelOffset.x + options.labelOffset.y;
    const double size =
        customText::fontSize(parent.stage(), options.text, options.maxWidth - around, options.fontSize);
    // The button grows with its text: a label 100 wide with margins of 5 needs 110, which wins
    // over a minWidth of 80 but not over one of 120.
    const double width = std::max(options.minWidth, customText::widthOf(parent.stage(), options.text, size) +
                                                        2 * options.minMargin);
    const Size whole = options.cuts.defaultSize;

    auto& button = parent.add<Button>(
        Box{options.position.x, options.position.y, width, options.newH > 0 ? options.newH : whole.h},
        options.onRelease);
    button.id = options.id;
    button.setSheet(options.imageName).slice({whole.w / 2, whole.h}, options.cuts.lines);

    Text& label = button.setLabel(
        options.text, {.size = size, .color = options.labelColorDefault, .align = options.labelAlign},
        options.labelColorOver);
    // The label's anchor decides the shift, so that its text lines up with the inner edge. At a
    // width of 110 with margins of 5, an anchor of 0, 0.5 or 1 moves it by -50, 0 or 50.
    label.moveTo(options.labelOffset + Point{(label.anchor.x - 0.5) * (width - 2 * options.minMargin), 0});
    // This must follow moveTo(), which would otherwise undo the raise of half a lip.
    rideOnFace(button);
    return button;
}

Button& customButton::create(Group& parent, const File& imageName, const LayoutFrame& frame,
                             const std::string& text, Callback onRelease)
{
    // The least and the greatest width are both "newW", so the button keeps that width and the
    // font size gives way, unless the text is too wide even at the smallest size.
    return create(parent, {.imageName = imageName,
                           .cuts = sliceImage::cutsOf(frame),
                           .minWidth = frame["newW"],
                           .maxWidth = frame["newW"],
                           .text = text,
                           .fontSize = frame.font,
                           .minMargin = frame.get("margin", 10),
                           .labelColorOver = {},
                           .newH = frame.get("newH", 0),
                           .position = frame.position(),
                           .onRelease = std::move(onRelease)});
}

Button& addPictureButton(Group& parent, const ButtonPictures& pictures, const LayoutFrame& frame,
                         const std::string& text, Callback onRelease)
{
    auto& button = parent.add<Button>(frame, std::move(onRelease));
    button.setPictures(pictures.normal, pictures.pressed);
    if (!text.empty()) {
        const double room = frame.get("lb_w", 0.88 * frame.w);
        button.setLabel(
            text, {.size = customText::fontSize(parent.stage(), text, room, frame.font, smallestLabel)});
        // Without a label there is nothing to move, so a button with empty text gets no press
        // handler here.
        rideOnFace(button);
    }
    return button;
}

Button& addTextButton(Group& parent, const LayoutFrame& frame, const std::string& text, Callback onRelease,
                      Color color, Color pressed)
{
    auto& button = parent.add<Button>(frame, std::move(onRelease));
    const double size = customText::fontSize(parent.stage(), text, frame.w, frame.font, smallestLabel);
    button.setLabel(text, {.size = size, .color = color}, pressed);
    return button;
}

} // namespace kelvaro
