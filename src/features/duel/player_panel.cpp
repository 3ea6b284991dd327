/*
 * Shows one contestant's texts, avatar and flag, mirrored according to the seat. The labels are
 * made once and rewritten, while avatar and flag are built anew in pictures_ for each contestant.
 * show clears the old pictures at once; fadeTo lets them fade away over the new ones.
 */
#include "features/duel/player_panel.h"

#include "ui/avatar/round_avatar.h"
#include "ui/game.h"
#include "ui/kit/flags.h"
#include "ui/kit/label.h"

namespace kelvaro::duel {

// addLabel reads frame_, seat_ and direction_, so those must be initialized before the labels.
PlayerPanel::PlayerPanel(Stage& stage, Game& game, const LayoutFrame& frame, Seat seat, const Contestant& who)
    : Group(stage, frame.position()), game_(game), frame_(frame), seat_(seat),
      direction_(seat == Seat::Player ? 1 : -1), name_(addLabel(0, frame["name_y"], frame["name_font"])),
      record_(addLabel(frame["flag_w"] + frame["margin"], frame["other_y"], frame["other_font"])),
      country_(
          addLabel(frame["flag_w"] + frame["margin"], frame["country_y"], frame["other_font"], Fit::Block)),
      pictures_(add<Group>())
{
    add<Image>("images/search/cup.png", iconBox(frame["other_y"], {frame["icon_w"], frame["icon_h"]}));
    show(who);
}

DisplayObject& PlayerPanel::avatar() const
{
    return *avatar_;
}

DisplayObject& PlayerPanel::name() const
{
    return name_;
}

void PlayerPanel::show(const Contestant& who)
{
    name_.setText(who.username);
    record_.setText(who.record);
    pictures_.clear();
    addAvatar(who.avatar);
    addFlag(who.country);
}

void PlayerPanel::fadeTo(const std::string& avatar, std::string_view country, Millis time)
{
    // Each callback holds the old picture itself, because avatar_ and flag_ point to the new ones
    // before the fade ends.
    for (DisplayObject* old : std::initializer_list<DisplayObject*>{avatar_.get(), flag_.get()})
        old->animate({.time = time, .alpha = 0}, [old] { old->removeSelf(); });
    addAvatar(avatar);
    addFlag(country);
}

Label& PlayerPanel::addLabel(double inset, double row, double font, Fit fit)
{
    // The inset shifts the text and narrows it by the same amount: with text_x 50, name_w 200 and
    // an inset of 30, x is 80 or -80 and the width 170.
    const Box box{direction_ * (frame_["text_x"] + inset), row, frame_["name_w"] - inset, frame_["block_h"]};
    const TextAlign align = seat_ == Seat::Player ? TextAlign::Left : TextAlign::Right;
    return add<Label>("", box, LabelStyle{.size = font, .align = align, .fit = fit});
}

void PlayerPanel::addAvatar(const std::string& avatar)
{
    avatar_ =
        pictures_.add<RoundAvatar>(game_.avatars, Box{0, 0, frame_["ava_w"], frame_["ava_h"]}, avatar,
                                   RoundAvatarOptions{.keep = seat_ == Seat::Player ? Keep::Yes : Keep::No});
    // Behind the pictures still fading out, which would otherwise be covered at once.
    avatar_->toBack();
}

void PlayerPanel::addFlag(std::string_view country)
{
    country_.setText(game_.places.GET_FULL_COUNTRY(country));
    flag_ = pictures_.add<Image>(flagOf(game_, country),
                                 iconBox(frame_["country_y"], {frame_["flag_w"], frame_["flag_h"]}));
    flag_->toBack();
}

Box PlayerPanel::iconBox(double row, Size size) const
{
    // Half the flag's width is used for the cup too, so both icons share one centre line.
    return {direction_ * (frame_["text_x"] + frame_["flag_w"] / 2), row, size.w, size.h};
}

} // namespace kelvaro::duel
