/*
 * Builds the top bar from frames that belong to several layout sections, with x measured from the
 * bar's centre. The constructor lays the picture under the title, and the two add functions put
 * buttons at the ends, with touch areas as high as the bar.
 */
#include "ui/screen/top_bar.h"

#include "ui/game.h"
#include "ui/kit/palette.h"

namespace kelvaro {

TopBar::TopBar(Stage& stage, Game& game, const Box& frame, const std::string& title)
    : Group(stage), game_(game),
      title_(add<Label>(title, game.layout.getFrame("top_bar_title", screens::home2.name)))
{
    place(frame);
    auto& picture = add<Image>("images/top_bar.png", Box{0, 0, width, height});
    picture.swallowTouches();
    // The title was already added in the initializer list, so the picture would cover it if it
    // stayed in front.
    picture.toBack();
}

Button& TopBar::addBackButton(Callback onRelease)
{
    const LayoutFrame label = game_.layout.getFrame("bt_options", "scripts.scenes.home");
    const LayoutFrame arrow =
        game_.layout.getFrame("opt_arrow", "scripts.scenes.options.my_profile.mp_change_avatar");
    const double fontSize = game_.layout.getFrame("top_bar_1", screens::search_oponent.name)["back_fs"];

    // The button's origin is where the arrow ends and the label begins.
    auto& button = add<Button>(Box{label["left_x"] - width / 2}, std::move(onRelease));
    // Reaches from the arrow's side to the label's end: with left_x 10 and a label 60 wide, the
    // centre is 25 and the width 70, which spans -10 to 60.
    button.setTouchArea({(label.w - label["left_x"]) / 2, 0, label.w + label["left_x"], height});
    auto& icon = button.add<Image>("images/countries/back.png", Box{-arrow.w / 2, 0, arrow.w, arrow.w});
    icon.source = sheetCell(0, 2);
    auto& text = button.add<Label>(game_.texts.string("BACK"), Box{0, 0, label.w},
                                   LabelStyle{.size = fontSize, .align = TextAlign::Left});
    // The references stay good because both objects are children of the button that holds this
    // callback.
    button.onPressed = [&icon, &text](bool pressed) {
        icon.source = sheetCell(pressed ? 1 : 0, 2);
        text.style.color = pressed ? palette::quiet : palette::white;
    };
    button.alpha = game_.deviceClass.isiOS ? 1 : 0;
    return button;
}

Button& TopBar::addIconButton(Side side, const std::string& picture, Callback onRelease)
{
    const LayoutFrame icon = game_.layout.getFrame("top_bar_icon", screens::home2.name);
    // A bar 320 wide with an inset of 20 puts the icons at -140 and 140.
    const double fromCentre = width / 2 - icon["inset"];
    auto& button =
        add<Button>(icon.at({side == Side::Left ? -fromCentre : fromCentre, 0}), std::move(onRelease));
    button.setPictures(picture);
    button.setTouchArea({0, 0, 2 * icon.w, height});
    button.id = picture;
    return button;
}

} // namespace kelvaro
