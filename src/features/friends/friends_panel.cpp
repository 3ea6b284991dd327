/*
 * Adds two things to a titled panel: a height that can change smoothly, and one title bar button
 * that is rebuilt whenever a different action is offered. `offered_` is both what the panel shows
 * and what a press reports through `onAction_`.
 */
#include "features/friends/friends_panel.h"

#include "services/services.h"
#include "ui/kit/slice_image.h"

namespace kelvaro::friends {

FriendsPanel::FriendsPanel(Stage& stage, const Services& services, const LayoutFrame& frame,
                           std::function<void(Action)> onAction)
    : TitledPanel(stage, services.layout, frame, services.texts.string("MY_FRIENDS_TITLE")),
      texts_(services.texts), frame_(frame), onAction_(std::move(onAction))
{
}

void FriendsPanel::growTo(double wanted, Millis time)
{
    // An earlier growth must end first, even when the height is set at once, or it would go on
    // overwriting the new one.
    growth_.cancel();
    if (time <= 0ms)
        return setHeight(wanted);
    // Starts from the height of this moment: from 200 to 300, half way gives 250.
    growth_ = scope().animate(
        time, [this, from = height, wanted](double share) { setHeight(from + (wanted - from) * share); });
}

void FriendsPanel::offer(Action action)
{
    // Offering the same action again leaves the button as it is.
    if (std::exchange(offered_, action) == action)
        return;
    button_.remove();
    switch (action) {
    case Action::Edit:
        return addButton(texts_.string("EDIT_FRIENDS_BUTTON"), "images/home_friends/icn_modifier.png");
    case Action::Remove:
        return addButton(texts_.string("REMOVE_FRIENDS_BUTTON"), "images/home_friends/icn_remove.png");
    case Action::Cancel: return addButton(texts_.string("CANCEL"));
    case Action::None: return;
    }
}

// The button is as wide as its icon and its text need, and keeps its right edge where it is.
void FriendsPanel::addButton(const std::string& text, const std::optional<File>& icon)
{
    const LayoutFrame look = frame_.sub("button");
    const LayoutFrame iconFrame = frame_.sub("icon");
    // Made before the button because its measured width decides the button's.
    auto label =
        std::make_unique<Label>(stage(), text, Box{0, 0, look["lb_w"]}, LabelStyle{.size = look.font});
    // With an icon of 20, a gap of 5, a text of 75 and a margin of 30, the content is 100 and the
    // button 130 wide. The text is then centred at 12.5 and the icon at -40, which leaves 15 free
    // at either end.
    const double iconRoom = icon ? iconFrame.w + look["gap"] : 0;
    const double content = iconRoom + label->size().w;
    const double wide = content + look["margin"];

    button_ = add<Button>(Box{look["right_x"] - wide / 2, titleBarHeight() / 2, wide, look.h},
                          [this] { onAction_(offered_); });
    const sliceImage::Cuts cuts = sliceImage::cutsOf(frame_.sub("button_sheet"));
    button_->setSheet("images/home_friends/btn_remove.png").slice(cuts.defaultSize, cuts.lines);
    button_->adopt(std::move(label)).x = iconRoom / 2;
    if (icon)
        button_->add<Image>(*icon, iconFrame.at({(iconFrame.w - content) / 2, 0}));
}

} // namespace kelvaro::friends
