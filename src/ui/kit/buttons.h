// The three kinds of labelled button. None of them plays a sound by itself.
#pragma once

#include "engine/widgets/button.h"
#include "ui/kit/label.h"
#include "ui/kit/slice_image.h"

namespace kelvaro {

namespace customButton {

struct Options {
    /// Its left half is the normal look, its right half the pressed look.
    File imageName;
    /// The size of both halves together, and the cut lines within one.
    sliceImage::Cuts cuts;
    double minWidth = 0;
    double maxWidth = 0;
    std::string text;
    double fontSize = 14;
    double minMargin = 5;
    Color labelColorDefault;
    Color labelColorOver = Color::grey(0);
    Point labelOffset;
    TextAlign labelAlign = TextAlign::Centre;
    /// The picture's own height when 0.
    double newH = 0;
    Point position;
    std::string id = "widget_button";
    Callback onRelease;
};

/// A nine-slice button around a label that shrinks until the button is no wider than `maxWidth`.
Button& create(Group& parent, const Options& options);

/// One with a white label, at a frame that holds the picture's size and cuts, a font size, its width "newW"
/// and perhaps its height "newH".
Button& create(Group& parent, const File& imageName, const LayoutFrame& frame, const std::string& text,
               Callback onRelease);

} // namespace customButton

struct ButtonPictures {
    File normal;
    /// Without it the button darkens.
    std::optional<File> pressed;
};

/// A button of whole pictures at the frame's size. Its white label is fitted to the frame's "lb_w", or else
/// to most of its width.
Button& addPictureButton(Group& parent, const ButtonPictures& pictures, const LayoutFrame& frame,
                         const std::string& text, Callback onRelease);

/// A label alone, fitted to the frame's width.
Button& addTextButton(Group& parent, const LayoutFrame& frame, const std::string& text, Callback onRelease,
                      Color color = {}, Color pressed = Color::grey(0.8));

} // namespace kelvaro
