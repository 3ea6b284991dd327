/*
 * Draws one answer on a button and later marks it. Showing a name or a flag first wipes the
 * previous answer through reset, then fills `content_`; colouring and pins come afterwards and
 * last until the next answer. The content moves with the button's face, whereas the pins are
 * attached to the button itself and stay still.
 */
#include "features/duel/board/answer_button.h"

#include "features/duel/board/board_frames.h"
#include "rules/outside_values.h"
#include "rules/text.h"
#include "ui/kit/custom_text.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"
#include "ui/kit/slice_image.h"

namespace kelvaro::duel {
namespace {

constexpr Color rightColor = Color::rgb(91, 182, 34);
constexpr Color wrongColor = palette::red;
constexpr double smallestFont = 2;
constexpr Millis pinFadeTime = 100ms;

LayoutFrame frameOf(const Game& game, int position)
{
    return boardFrame(game, "bt_answer" + std::to_string(position));
}

/// The frame's "newW" spans both halves of the picture.
Box boxOf(const LayoutFrame& frame)
{
    // A `newW` of 400 gives a button 200 wide, whereas `newH` is used whole.
    return {frame.x, frame.y, frame["newW"] / 2, frame["newH"]};
}

} // namespace

AnswerButton::AnswerButton(Stage& stage, Game& game, int position)
    : Button(stage, boxOf(frameOf(game, position))), game_(game), content_(add<Group>())
{
    id = "button" + std::to_string(position);
    const LayoutFrame frame = frameOf(game, position);
    largestFont_ = frame.font;
    setSheet("images/game/btn_answer.png").slice({frame.w / 2, frame.h}, sliceImage::cutsOf(frame).lines);

    // The answer sits on the face, which sinks over the lip.
    onPressed = [this, lip = frame["lip"]](bool pressed) { content_.y = pressed ? lip / 2 : -lip / 2; };
    // Puts the content in its resting place, which otherwise would be set only after the first
    // press.
    onPressed(false);
}

void AnswerButton::showName(int key, const std::string& name, double fontSize)
{
    reset(key);
    const Size room = nameRoom();
    // The size passed in is normally one shared by several buttons. Block fitting may still shrink
    // the text, but not below the smallest font.
    name_ = content_.add<Label>(name, Box{0, 0, room.w, room.h},
                                LabelStyle{.size = fontSize, .fit = Fit::Block, .minSize = smallestFont});
}

void AnswerButton::showFlag(int key, const std::string& country)
{
    reset(key);
    const LayoutFrame frame = boardFrame(game_, "inversed_answer");
    auto& group = content_.add<Group>(frame.position());
    auto& flag = group.add<Image>("data/flags/" + fileNameFor(upperAscii(country)) + ".png");
    // Without a loaded picture there is no size to fit, so the image is left as it is. Otherwise
    // the flag keeps its proportions inside the element's frame.
    if (flag.picture)
        flag.resize(flag.picture->size().fittedInto(frame.sub("element").size()));
    customStroke_ = group.add<Image>("images/game/flag_answer_stroke_white.png", frame.sub("effect"));
}

// Measures without changing the button, in the same room that showName uses. The two must agree,
// or a size found here would not fit there.
double AnswerButton::sizeToFit(const std::string& name) const
{
    return customText::fontSizeBlock(stage(), name, nameRoom(), largestFont_, smallestFont);
}

void AnswerButton::setColorToButton()
{
    // An answer is either a name or a flag, so each part is tested before it is coloured. A flag
    // shows its result by swapping the white stroke for a green or red one.
    if (name_)
        name_->style.color = isGood() ? rightColor : wrongColor;
    if (customStroke_)
        customStroke_->setFile(isGood() ? "images/game/flag_answer_stroke_green.png"
                                        : "images/game/flag_answer_stroke_red.png");
}

void AnswerButton::addPin(Player player)
{
    // A second call for the same player changes nothing, so the fade does not start again. Both
    // players can still pin the same answer.
    if (pins_[player])
        return;
    const LayoutFrame frame = boardFrame(game_, player == Player::user ? "img_pin_1" : "img_pin_2");
    auto& pin = add<Image>("images/game/white_light3.png", frame);
    pin.anchor.x = frame["anchorX"];
    // Both pins use one picture; the user's is turned round by 180 degrees.
    pin.rotation = player == Player::user ? 180 : 0;
    pin.alpha = 0;
    pin.animate({.time = pinFadeTime, .alpha = 1});
    pins_[player] = pin;
}

void AnswerButton::reset(int key)
{
    key_ = key;
    content_.clear();
    // Clearing `content_` does not reach the pins, which are children of the button. Left in
    // place, they would mark the next answer and make addPin return early.
    pins_.user.remove();
    pins_.opponent.remove();
}

Size AnswerButton::nameRoom() const
{
    constexpr Size share{0.84, 0.78};
    return {share.w * width, share.h * height};
}

} // namespace kelvaro::duel
