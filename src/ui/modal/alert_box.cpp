/*
 * Builds the card from top to bottom, each part starting where the last one ended, and then takes
 * it through Queued, OnScreen and Hiding. The state only moves forward, so a box is shown at most
 * once. show and hide tell the screen below and the listener, and onGone_ reports the end to the
 * owner of the queue.
 */
#include "ui/modal/alert_box.h"

#include "engine/core/event_loop.h"
#include "ui/game.h"
#include "ui/kit/buttons.h"
#include "ui/kit/effects.h"
#include "ui/kit/palette.h"

namespace kelvaro {
namespace {

constexpr std::string_view section = "popup";
constexpr Millis animationTime = 100ms;
constexpr Millis hookDelay = 50ms;
constexpr Color dimColor = Color::rgb(20, 80, 116).withAlpha(0.9);
constexpr Color textColor = Color::grey(0.3);

} // namespace

AlertBox::AlertBox(Stage& stage, Game& game, const Alert& alert, Callback onGone)
    : Group(stage, stage.centre()), game_(game), onGone_(std::move(onGone)), bg_(addDim(*this, dimColor)),
      card_(add<Group>()), content_(card_.add<Group>())
{
    id = "alert";
    alpha = 0;
    const LayoutFrame background = game.layout.getFrame("img_bg_popup", section);
    double bottom = addText(alert.title, "tf_title", background["padding"]);
    bottom = addText(alert.message, "tf_message", bottom);
    // The card's height is known only once the texts are fitted and the buttons placed, so the
    // background is made after them and then sent behind them.
    const double cardHeight = addButtons(alert, bottom) + background["padding"];
    // The content was laid out from y = 0 downwards; half the height up, it is centred on the
    // card.
    content_.y = -cardHeight / 2;
    sliceImage::newImage(card_, "images/game/img.png", sliceImage::cutsOf(background),
                         {background.x, background.y, background["newW"], cardHeight})
        .toBack();
}

double AlertBox::addText(const std::string& text, std::string_view frameName, double top)
{
    // Without a text there is no gap either, so the next part moves up into its place.
    if (text.empty())
        return top;
    const LayoutFrame frame = game_.layout.getFrame(frameName, section);
    auto& label = content_.add<Label>(text, frame.at({frame.x, top}),
                                      LabelStyle{.color = textColor, .fit = Fit::Block});
    label.anchor = anchors::top;
    // Uses the height the label has after fitting, not the frame's.
    return top + label.size().h + frame["gap"];
}

double AlertBox::addButtons(const Alert& alert, double top)
{
    const std::size_t count = alert.buttons.size();
    // One button always takes the row layout; three or more are always stacked.
    const bool inRow = count == 1 || (count == 2 && alert.layout == Alert::Layout::horizontal);
    const LayoutFrame frame = game_.layout.getFrame(inRow ? "bt_horizontal" : "bt_vertical", section);
    const double narrowest = frame[inRow ? "small_w" : "full_w"];

    // Positions are button centres. In a row with frame.x = 80 two buttons stand at -80 and 80,
    // and a single one at 0. Stacked with a height of 40 and a gap of 10, the centres are at top +
    // 20 and top + 70, and top + 90 is returned.
    Point position{inRow && count == 2 ? -frame.x : 0, top + frame.h / 2};
    const Point stride = inRow ? Point{2 * frame.x, 0} : Point{0, frame.h + frame["gap"]};
    int index = 0;
    for (const AlertButton& button : alert.buttons) {
        const bool isWhite = button.color == AlertButton::Colour::white;
        const Color labelColor = isWhite ? palette::ink : palette::white;
        // The index is raised here, before the lambda below copies it, so the first button reports
        // 1.
        position = index++ == 0 ? position : position + stride;
        customButton::create(content_,
                             {.imageName = isWhite ? "images/login/white.png" : "images/login/green.png",
                              .cuts = sliceImage::cutsOf(frame),
                              .minWidth = narrowest,
                              .maxWidth = count == 1 ? frame["full_w"] : narrowest,
                              .text = button.text,
                              .fontSize = frame.font,
                              .minMargin = frame["margin"],
                              .labelColorDefault = labelColor,
                              .labelColorOver = labelColor,
                              .position = position,
                              .onRelease = [this, index] {
                                  game_.sounds.PlayClicButtonSound();
                                  hide(index);
                              }});
    }
    return position.y + frame.h / 2;
}

void AlertBox::show()
{
    if (state_ != State::Queued)
        return;
    state_ = State::OnScreen;
    alpha = 1;
    toFront();
    tellCurrentScreen(game_, PopupChange::show, hookDelay);
    popIn(card_, animationTime, [this] { tell({ModalPhase::end_show}); });
    tell({ModalPhase::start_show});
}

void AlertBox::hide(int index)
{
    // Stops a second press during the fade from reporting another index. It works because
    // releaseScreen sets Hiding before anything else happens.
    if (state_ != State::OnScreen)
        return;
    releaseScreen();
    bg_.animate({.time = animationTime, .alpha = 0});
    // The listener hears of the end while the box is still there. The box is removed before
    // onGone_, so that the queue finds its reference empty and can drop it.
    popOut(card_, animationTime, [this, index] {
        tell({ModalPhase::end_hide, index});
        removeSelf();
        onGone_();
    });
    tell({ModalPhase::start_hide, index});
}

void AlertBox::releaseScreen()
{
    // The screen hears of the hide only if it was told of the show, and only once. A box still
    // queued also becomes Hiding, after which show does nothing.
    if (std::exchange(state_, State::Hiding) == State::OnScreen)
        tellCurrentScreen(game_, PopupChange::hide, hookDelay);
}

// Dispatched on its own, so that a listener that throws cannot block the queue.
void AlertBox::tell(const AlertEvent& event)
{
    stage().loop().dispatch([&] { listener(event); });
}

} // namespace kelvaro
