/*
 * Turns touches into button presses and shows them on the picture and label. A touch that begins
 * takes the focus and, if the button is enabled, holds it; each later event checks afresh that the
 * button is still frontmost under the finger, and only a touch that ends there releases it.
 */
#include "engine/widgets/button.h"

#include "engine/display/stage.h"

#include <algorithm>

namespace kelvaro {
namespace {

// Asks the ancestors from the nearest outwards. A taker that refuses is passed over, and if none
// accepts the button keeps the touch.
bool handOver(const DisplayObject& from, const Touch& touch)
{
    for (Group* group = from.parent(); group; group = group->parent()) {
        if (auto* taker = dynamic_cast<DragTaker*>(group); taker && taker->takeFocus(touch))
            return true;
    }
    return false;
}

} // namespace

Button::Button(Stage& stage, const Box& box, Callback onRelease)
    : Group(stage), onRelease(std::move(onRelease)),
      touchArea_(add<Rectangle>(Box{0, 0, std::max(box.w, smallestTouch), std::max(box.h, smallestTouch)},
                                Color{}.withAlpha(0)))
{
    place(box);
    onTouch = [this](const Touch& touch) { return handle(touch); };
}

void Button::setPictures(const File& normal, const std::optional<File>& pressed)
{
    picture_.remove();
    picture_ = add<Image>(normal, Box{0, 0, width, height});
    picture_->toBack();
    // Without a picture for the pressed state, the normal one is darkened to 0.8 instead.
    showPicture_ = [this, up = picture_->picture,
                    down = pressed ? stage().picture(*pressed) : nullptr](bool isDown) {
        picture_->picture = isDown && down ? down : up;
        picture_->tint = Color::grey(isDown && !down ? 0.8 : 1);
    };
}

Image& Button::setSheet(const File& sheet)
{
    setPictures(sheet);
    // Replaces the function from setPictures, which would darken the picture. It is called at once
    // because the image would otherwise show both cells.
    showPicture_ = [this](bool isDown) { picture_->source = sheetCell(isDown ? 1 : 0, 2); };
    showPicture_(pressed_);
    return *picture_;
}

Text& Button::setLabel(std::string text, const TextStyle& style, std::optional<Color> pressedColor)
{
    // The new label must start unpressed, or the next release would swap its colours the wrong way
    // round.
    showPressed(false);
    label_.remove();
    label_ = add<Text>(std::move(text), style);
    otherLabelColor_ = pressedColor;
    return *label_;
}

void Button::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled) {
        // A finger already down can no longer release the button, even if it is enabled again
        // before the finger lifts.
        held_ = false;
        showPressed(false);
    }
}

void Button::release()
{
    // The copy keeps the handler alive if it replaces onRelease or destroys the button.
    if (const Callback handler = onRelease; handler && enabled_)
        handler();
}

bool Button::handle(const Touch& touch)
{
    if (touch.phase == Touch::Phase::Began) {
        stage().setFocus(*this);
        // A disabled button still takes the focus, but is not held.
        held_ = enabled_;
    }
    if (touch.phase == Touch::Phase::Moved && touch.travel().length() > DragTaker::dragSlack &&
        handOver(*this, touch))
        return true;

    // An alert or a slide may have come in front since the finger went down.
    const auto targets = held_ ? stage().touchTargets(touch.position) : std::vector<Ref<DisplayObject>>();
    // Targets without a touch handler are passed over, so they do not count as covering the
    // button.
    const auto front =
        std::ranges::find_if(targets, [](const auto& target) { return bool(target->onTouch); });
    const bool isOver = front != targets.end() && front->get() == this;
    const bool isDown = touch.phase == Touch::Phase::Began || touch.phase == Touch::Phase::Moved;
    // Sliding off the button shows it unpressed but leaves it held, so sliding back presses it
    // again.
    showPressed(isOver && isDown);
    held_ = held_ && isDown;
    // Comes last because the handler may destroy the button; no member is used after it.
    if (isOver && touch.phase == Touch::Phase::Ended)
        release();
    return true;
}

void Button::showPressed(bool pressed)
{
    if (std::exchange(pressed_, pressed) == pressed)
        return;
    if (picture_)
        showPicture_(pressed);
    // Each swap undoes the one before, which holds only because unchanged states have returned
    // above.
    if (label_ && otherLabelColor_)
        std::swap(label_->style.color, *otherLabelColor_);
    if (onPressed)
        onPressed(pressed);
}

} // namespace kelvaro
