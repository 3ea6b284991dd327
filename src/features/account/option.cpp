/*
 * Builds the side menu and turns taps on it into scene changes. A tap first asks the current
 * screen, which may refuse or postpone the change, and changeView then carries it out without
 * asking. The entries come from one table, which gives their order, labels, pictures and layout
 * frames. The header shows the stored profile and is refreshed through updateOptionGroup, while
 * the message count arrives by a signal from the server object.
 */
#include "features/account/option.h"

#include "features/account/online_switch.h"
#include "features/lives/inbox.h"
#include "services/keys.h"
#include "ui/avatar/round_avatar.h"
#include "ui/game.h"
#include "ui/kit/buttons.h"
#include "ui/kit/custom_text.h"
#include "ui/kit/label.h"
#include "ui/screen/screen.h"

#include <algorithm>
#include <array>

namespace kelvaro::account {
namespace {

// These numbers travel as plain ints through OVCanChangeScene and back into changeView. They run
// from 0 for profile and 2 for season up to 8 for messages; 1 is not used. They say nothing about
// the order on screen, which is that of the entries table.
enum Index { profile = 0, season = 2, friendsMode, training, myAccount, avatarEditor, question, messages };

struct Entry {
    Index index;
    const char* label;
    const char* frame;
    const char* icon;
    /// The divider above it: "long" starts a group of entries.
    std::string_view divider;
};

// The frame strings are layout keys and need not match the entry: messages, for example, is placed
// by "bt_account". Moving a row changes its icon and divider position, which follow the row
// number, but not its button, which follows the frame.
constexpr std::array<Entry, 7> entries{{
    {season, "SEASON_MODE", "bt_season", "images/option/icon/season.png", "long"},
    {friendsMode, "FRIENDS_MODE", "bt_friends", "images/option/icon/friends.png", "short"},
    {training, "TRAINING", "bt_training", "images/option/icon/training.png", "short"},
    {messages, "MESSAGES", "bt_account", "images/option/icon/icn_messages.png", "long"},
    {myAccount, "MY_ACCOUNT", "bt_avatar", "images/option/icon/account.png", "long"},
    {avatarEditor, "CHANGE_AVATAR", "bt_stats", "images/option/icon/avatar.png", "short"},
    {question, "SUBMIT_QUESTION", "bt_question", "images/option/icon/question.png", "long"},
}};

std::string messagesLabel(const Game& game, int count)
{
    return game.texts.string("MESSAGES") + " (" + std::to_string(count) + ")";
}

} // namespace

OptionMenu::OptionMenu(Stage& stage, Game& game)
    : SideMenu(stage), game_(game), frames_(game.layout.section("scripts.scenes.options.option"))
{
    add<Image>("images/option/bg.png", stage.box());
    addHeader();
    addEditButton();
    addEntries();
    // The connection comes after addEntries because the handler writes to bt_messages_, which is
    // set there.
    game.server.messageCount.connect(scope(), [this](int count) { updateMessageBadge(count); });
}

void OptionMenu::addHeader()
{
    const UserProfile player = game_.store.valueForKey(keys::profil);
    avatar_ = add<RoundAvatar>(game_.avatars, frames_.sub("img_avatar"), player.avatar,
                               RoundAvatarOptions{.ring = "images/avatar/avatar_darkblue.png",
                                                  .keep = Keep::Yes,
                                                  .ringDiameter = frames_.sub("ava_border").w});
    name_ = add<Label>(player.username, frames_.sub("lb_name"));
    onlineSwitch_ = add<OnlineSwitch>(game_, frames_.sub("switch"));
}

void OptionMenu::addEditButton()
{
    const LayoutFrame frame = frames_.sub("edit_btn");
    Button& button =
        addPictureButton(*this, {"images/option/btn_edit_profile.png"}, frame,
                         game_.texts.string("EDIT_PROFILE_SMALL"), [this] { listenerButtonTapped(profile); });
    // Icon, margin and label are centred as one block. With a label 80 wide, a margin of 10 and an
    // icon 20 wide, the icon's centre is at -45 and the label's at 15, so the block runs from -55
    // to 55 with the gap of 10 between them.
    const double iconX = -(button.label().size().w + frame["lb_margin"]) / 2;
    button.add<Image>("images/option/icn_edit_profile.png",
                      Box{iconX, frame["icon_y"], frame["icon_w"], frame["icon_h"]});
    button.label().x = (frame["icon_w"] + frame["lb_margin"]) / 2;
}

void OptionMenu::addEntries()
{
    const LayoutFrame icons = frames_.sub("icons");
    const LayoutFrame dividers = frames_.sub("dividers");
    const LabelStyle style{.size = commonLabelSize()};
    double place = 0;
    for (const Entry& entry : entries) {
        // Capturing the entry by reference is sound because the table is static and outlives the
        // buttons.
        auto& button =
            add<Button>(frames_.sub(entry.frame), [this, &entry] { listenerButtonTapped(entry.index); });
        button.setPictures("images/empty.png", "images/overlay.png");
        auto& label = button.add<Label>(game_.texts.string(entry.label), frames_.sub("labels"), style);
        if (entry.index == messages)
            bt_messages_ = label;

        // The layout gives the place of the first icon, and each row adds one step: with a step of
        // 60, the third icon lies 120 lower. The dividers follow the same rule with their own
        // step.
        add<Image>(entry.icon, icons).y += place * icons["step"];
        // The kind picks both the picture and its size, so "long" reads divider_long.png, long_w
        // and long_h.
        const std::string kind(entry.divider);
        add<Image>("images/option/divider_" + kind + ".png",
                   Box{dividers.x, dividers.y + place * dividers["step"], dividers[kind + "_w"],
                       dividers[kind + "_h"]});
        ++place;
    }
}

// Finds one font size for all entries by fitting the labels one after another, each starting from
// the size the one before it ended with. The messages label is measured with a count in brackets,
// as it appears once a count has arrived.
double OptionMenu::commonLabelSize() const
{
    const LayoutFrame labels = frames_.sub("labels");
    double size = customText::fontSize(stage(), game_.texts.string("HELP"), labels.w, labels.font);
    for (const Entry& entry : entries) {
        const std::string label =
            entry.index == messages ? messagesLabel(game_, 0) : game_.texts.string(entry.label);
        size = customText::fontSize(stage(), label, labels.w, size);
    }
    return size;
}

void OptionMenu::updateOptionGroup()
{
    const UserProfile player = game_.store.valueForKey(keys::profil);
    avatar_->show(player.avatar);
    name_->setText(player.username);
    onlineSwitch_->showStoredState();
}

void OptionMenu::updateMessageBadge(int count)
{
    bt_messages_->setText(messagesLabel(game_, count));
}

void OptionMenu::listenerButtonTapped(int index)
{
    Screen* screen = game_.screens.current();
    // The screen is asked last, because OVCanChangeScene may open a dialog, which must not happen
    // during a transition or on a closed screen.
    if (screen != nullptr && !screen->isTransiting() && !screen->isClosed && screen->OVCanChangeScene(index))
        changeView(index);
}

void OptionMenu::changeView(int index)
{
    if (index == profile || index == season || index == friendsMode || index == avatarEditor)
        game_.variables.animate = true;

    switch (index) {
    case profile: goTo(screens::mp_profile); break;
    case season: goTo(screens::home2); break;
    case friendsMode: goTo(screens::home_friends); break;
    case myAccount: goTo(screens::ma_account); break;
    case avatarEditor: goTo(screens::mp_choose_avatar); break;
    case question: goTo(screens::submit_question); break;
    case messages: lives::openMessages(game_); break;
    case training:
        // Training opens for premium profiles alone; for others the tap changes no scene. It also
        // skips goTo, and so the test for already being on that screen.
        if (game_.store.valueForKey(keys::profil).premium)
            game_.screens.gotoScene(screens::tr_choose, slideLeft(0ms));
        break;
    default: break;
    }
}

void OptionMenu::goTo(ScreenName screen)
{
    // Tapping the entry of the screen already shown does not load it again.
    if (!game_.screens.isCurrent(screen))
        game_.screens.gotoScene(screen);
}

} // namespace kelvaro::account
