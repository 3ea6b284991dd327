#include "features/lives/popup_parts.h"

#include "ui/avatar/round_avatar.h"
#include "ui/game.h"

namespace kelvaro::lives {

LayoutFrame popupFrames(const Game& game, std::string_view key)
{
    return game.layout.getFrame(key, "premium_popups");
}

Button& addGreenButton(Group& card, const LayoutFrame& frame, const std::string& text, Callback onRelease)
{
    return addPictureButton(card, {"images/popup/bt_green.png", "images/popup/bt_green_hover.png"}, frame,
                            text, std::move(onRelease));
}

Button& addBlueButton(Group& card, const LayoutFrame& frame, const std::string& text, Callback onRelease)
{
    return addPictureButton(card, {"images/popup/bt_blue.png", "images/popup/bt_blue_hover.png"}, frame, text,
                            std::move(onRelease));
}

void addSocialIcon(Button& button, const LayoutFrame& icon, const File& file)
{
    Text& label = button.label();
    label.x = (icon.w + icon["gap"]) / 2;
    auto& picture = button.add<Image>(file, icon.at({-(label.size().w + icon["gap"]) / 2, label.y}));
    button.onPressed = [moveLabel = button.onPressed, &label, &picture](bool pressed) {
        moveLabel(pressed);
        picture.y = label.y;
    };
}

Button& addConnectButton(Game& game, Group& card, double y, Callback onRelease)
{
    const LayoutFrame frames = popupFrames(game, "connect_facebook");
    Button& button = customButton::create(card, "images/login/bleu.png", frames.sub("bt").at({0, y}),
                                          game.texts.string("BT_CONNECTION_FACEBOOK"), std::move(onRelease));
    addSocialIcon(button, frames.sub("icon_fb"));
    return button;
}

void addListBackground(Group& card, const LayoutFrame& frame)
{
    sliceImage::newImage(card, "images/popup/invite_friends/friends_list_bg.png", frame);
}

Group& addPersonCell(Game& game, Group& row, const LayoutFrame& cell, const std::string& picture)
{
    auto& content = row.add<Group>(Point{row.width / 2, row.height / 2});
    sliceImage::newImage(content, "images/popup/invite_friends/friend_cell.png", cell.sub("light_back"));
    content.add<RoundAvatar>(game.avatars, cell.sub("avatar"), picture,
                             RoundAvatarOptions{.ring = "images/popup/invite_friends/avatar_frame.png"});
    return content;
}

std::string socialPicture(const Game& game, const LayoutFrame& cell, const std::string& socialId)
{
    const LayoutFrame avatar = cell.sub("avatar");
    return game.social.pictureUrl(socialId, static_cast<int>(avatar.w), static_cast<int>(avatar.h));
}

} // namespace kelvaro::lives
