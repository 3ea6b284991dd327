// A push button: a touch area with a normal look, a pressed look and whatever is added on top.
#pragma once

#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace kelvaro {

/// Bare, it is an invisible touch area. Inside a scroll view it hands a touch that moves over to the view.
class Button : public Group {
public:
    /// The smallest touch area; a smaller button reaches beyond its box.
    static constexpr double smallestTouch = 40;

    /// Centred on the box.
    Button(Stage& stage, const Box& box, Callback onRelease = {});

    /// The finger was lifted over the button.
    Callback onRelease;
    /// The look changed between normal and pressed.
    std::function<void(bool pressed)> onPressed;

    /// Gives it two pictures of its own size. Without a second one it darkens while pressed.
    void setPictures(const File& normal, const std::optional<File>& pressed = {});
    /// Gives it one picture whose left half is the normal look and whose right half is the pressed look.
    Image& setSheet(const File& sheet);

    /// Gives it a centred label, replacing any other.
    Text& setLabel(std::string text, const TextStyle& style, std::optional<Color> pressedColor = {});
    Text& label() const { return *label_; }

    void setTouchArea(const Box& box) { touchArea_.place(box); }

    /// A disabled button still takes touches, and does nothing.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    /// Acts as if it had been tapped.
    void release();

private:
    bool handle(const Touch& touch);
    void showPressed(bool pressed);

    Rectangle& touchArea_;
    Ref<Image> picture_;
    std::function<void(bool pressed)> showPicture_;
    Ref<Text> label_;
    std::optional<Color> otherLabelColor_;
    bool enabled_ = true;
    bool held_ = false;
    bool pressed_ = false;
};

/// A group that a button inside it hands a moving touch to.
class DragTaker : public Group {
public:
    using Group::Group;

    /// How far a finger moves on a button before the button lets go.
    static constexpr double dragSlack = 5;

    /// Takes over the touch under way, as if it had begun here. Returns false if it cannot move now.
    virtual bool takeFocus(const Touch& touch) = 0;
};

} // namespace kelvaro
