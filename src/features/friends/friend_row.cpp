/*
 * Shows one friend and keeps the parts of the row consistent with two things, the friend's state
 * and the list's mode. A change of state goes through `showPresence`, which ends in `switchMode`,
 * because the challenge button depends on both. The face comes and goes separately, as `loadFace`
 * and `giveUpFace` are called.
 */
#include "features/friends/friend_row.h"

#include "ui/avatar/round_avatar.h"
#include "ui/game.h"
#include "ui/kit/buttons.h"
#include "ui/kit/palette.h"

namespace kelvaro::friends {

struct FriendRow::PresenceLook {
    const char* ring;
    Color label;

    static PresenceLook asFound(PresenceState state)
    {
        if (state == PresenceState::offline)
            return {"images/home3/photo_frame_white.png", {}};
        if (state == PresenceState::available)
            return {"images/home3/photo_frame_green.png", Color::rgb(113, 210, 55)};
        return {"images/home3/photo_frame_orange.png", Color::rgb(240, 116, 35)};
    }

    // Only waiting and busy differ from `asFound`: a friend found busy has an orange ring, one who
    // becomes busy a red one.
    static PresenceLook asChanged(PresenceState state)
    {
        if (state == PresenceState::waiting)
            return {"images/home3/photo_frame_yellow.png", Color::rgb(252, 196, 64)};
        if (state == PresenceState::busy)
            return {"images/home3/photo_frame_red.png", Color::rgb(255, 81, 82)};
        return asFound(state);
    }
};

namespace {

LayoutFrame frameOf(const Game& game, std::string_view name)
{
    return game.layout.getFrame(name, "friend_list");
}

std::string presenceText(const Localizable& texts, PresenceState state)
{
    switch (state) {
    case PresenceState::waiting: return texts.string("WAITING_STATE");
    case PresenceState::busy: return texts.string("BUSY_STATE");
    default: return texts.string("CONNECTED_STATE");
    }
}

} // namespace

FriendRow::FriendRow(Stage& stage, Game& game, FriendRecord player, ListMode mode, const Actions& actions)
    : Group(stage), game_(game), player_(std::move(player)), mode_(mode),
      border_(add<Image>(PresenceLook::asFound(player_.state).ring, frameOf(game, "border"))),
      username_(
          add<Label>(player_.username, frameOf(game, "username"), LabelStyle{.align = TextAlign::Left})),
      lb_state_(add<Label>("", frameOf(game, "state"), LabelStyle{.align = TextAlign::Left})),
      button_(addPictureButton(
          *this, {"images/home_friends/btn_challenge.png", "images/home_friends/btn_challenge_hover.png"},
          frameOf(game, "button"), game.texts.string("CHALLENGE_FRIEND_BUTTON"),
          [this, onChallenge = actions.onChallenge] {
              // The record is read at the moment of the press, so it carries the latest state
              // rather than the one the row was built with.
              onChallenge(player_);
              game_.analytics.designEvent("withfriends:send_request");
          })),
      separator_(add<Image>("images/home3/separator.png", frameOf(game, "separator")))
{
    const LayoutFrame face = frameOf(game, "avatar");
    // The disc goes beneath everything else in the row, and `loadFace` counts on finding it at
    // index 0.
    add<Rectangle>(face, palette::panel, face.w / 2).toBack();
    if (player_.facebookId)
        add<Image>("images/home_friends/icn_fb_friend.png", frameOf(game, "border").sub("facebook"));
    else
        addTickBox(actions.onTicked);
    // Comes last because it ends in `switchMode`, which needs the tick box if there is to be one.
    showPresence(PresenceLook::asFound(player_.state));
}

void FriendRow::addTickBox(const Callback& onTicked)
{
    const LayoutFrame frame = frameOf(game_, "check");
    checkbox_ = add<Button>(frame, [this, onTicked] {
        // The tick changes before the callback, so a listener that asks for the ticked friends
        // gets the new answer.
        tick_->isVisible = !tick_->isVisible;
        onTicked();
    });
    checkbox_->id = "checkbox";
    checkbox_->setPictures("images/home_friends/checkbox_remove_empty.png");
    tick_ = checkbox_->add<Image>("images/home_friends/checkbox_remove_checked.png", frame.at({}));
    tick_->isVisible = false;
}

void FriendRow::loadFace()
{
    if (face_)
        return;
    face_ = add<RoundAvatar>(game_.avatars, frameOf(game_, "avatar"), player_.avatar,
                             RoundAvatarOptions{.ring = rings::none});
    constexpr std::size_t overTheEmptyDisc = 1;
    // Index 1 puts the face above the disc and below the ring, although it is added long after
    // both.
    insert(*face_, overTheEmptyDisc);
}

void FriendRow::giveUpFace()
{
    // A face whose file has a name stays, so coming back to the row doesn't load it again.
    if (face_ && face_->file().name.empty())
        face_.remove();
}

void FriendRow::changeState(PresenceState state)
{
    // A repeated state changes nothing: a row found busy and told "busy" again stays orange.
    if (std::exchange(player_.state, state) != state)
        showPresence(PresenceLook::asChanged(state));
}

void FriendRow::showPresence(const PresenceLook& look)
{
    border_.setFile(look.ring);
    lb_state_.isVisible = player_.isOnline();
    lb_state_.style.color = look.label;
    if (player_.isOnline())
        lb_state_.setText(presenceText(game_.texts, player_.state));
    // Without the state text below it, the name moves to the row's centre line.
    username_.y = player_.isOnline() ? frameOf(game_, "username").y : 0;
    switchMode(mode_);
}

void FriendRow::switchMode(ListMode mode)
{
    mode_ = mode;
    // An offline friend is not taken, so the challenge button remains in `edit`.
    const bool isTaken = player_.state == PresenceState::busy || player_.state == PresenceState::waiting;
    button_.isVisible = mode == ListMode::edit && !isTaken;
    if (!checkbox_)
        return;
    checkbox_->isVisible = mode == ListMode::remove;
    // Clears the tick without calling `onTicked`, so whoever switches the mode must refresh
    // anything that depends on the ticks.
    if (mode == ListMode::edit)
        tick_->isVisible = false;
}

} // namespace kelvaro::friends
