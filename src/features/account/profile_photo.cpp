/*
 * Builds the avatar area and the social picture row, then keeps both in step with the stored
 * profile. A flip of the switch that calls for a change goes through updateAvatar, at once or
 * after the player has linked a social account, and the reply leads back to refreshAvatar. The
 * stored profile decides what is shown, so the switch is set from it again after a cancel, a
 * failure or a reply. The constructor gives neither round avatar a picture, so refreshAvatar has
 * to run before they show the player's.
 */
#include "features/account/profile_photo.h"

#include "features/account/account_requests.h"
#include "features/account/controls.h"
#include "features/lives/social_link.h"
#include "rules/avatar_model.h"
#include "services/keys.h"
#include "ui/avatar/round_avatar.h"
#include "ui/game.h"
#include "ui/kit/buttons.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"

namespace kelvaro::account {
namespace {

constexpr int socialPicturePixels = 200;
// The picture takes this share of the ring's frame, so that the ring shows around it. A ring 100
// wide gives a picture 85 wide.
constexpr double socialPictureShare = 0.85;

} // namespace

ProfilePhoto::ProfilePhoto(Stage& stage, Game& game, Scope& visit, Callback onChangeAvatar)
    : Group(stage), game_(game), visit_(visit), frames_(game.layout.section(screens::mp_profile.name))
{
    addAvatarArea(std::move(onChangeAvatar));
    addPhotoRow();
}

void ProfilePhoto::addAvatarArea(Callback onChangeAvatar)
{
    auto& area = add<Group>(frames_.sub("grp_avatar").position());
    const LayoutFrame background = frames_.sub("img_bg_avatar");
    sliceImage::newImage(area, "images/profile/bg_avatar.png", sliceImage::cutsOf(background.sub("cuts")),
                         background);
    avatar_ = area.add<RoundAvatar>(game_.avatars, frames_.sub("avatar"), std::nullopt,
                                    RoundAvatarOptions{.ring = rings::grey, .keep = Keep::Yes});
    customButton::create(area, "images/home/btn_stats_normal.png", frames_.sub("btn_avatar"),
                         game_.texts.string("CHANGE_AVATAR"), std::move(onChangeAvatar))
        .id = "btn_avatar";
}

void ProfilePhoto::addPhotoRow()
{
    const LayoutFrame frame = frames_.sub("facebook_bloc");
    auto& row = add<Group>(frame.position());
    sliceImage::newImage(row, "images/countries/list_alone.png", sliceImage::cutsOf(frame.sub("cuts")),
                         frame.at({}));
    row.add<Label>(game_.texts.string("PROFILE_PHOTO"), Box{frame["lb_x"], 0, frame["lb_w"]},
                   LabelStyle{.size = frame.font, .color = palette::ink, .align = TextAlign::Left});

    const LayoutFrame ring = frames_.sub("fb_ava");
    const Box picture{ring.x, ring.y, socialPictureShare * ring.w, socialPictureShare * ring.h};
    row.add<Image>("images/avatar_default.png", picture)
        .setMask("images/avatar/mask_circle.png", picture.size());
    // The ring keeps the full frame width while the picture has the reduced box. Without an
    // explicit diameter the two sizes would not be tied to the layout's ring frame.
    fbAvatar_ = row.add<RoundAvatar>(
        game_.avatars, picture, std::nullopt,
        RoundAvatarOptions{.ring = "images/change_avatar/fb.png", .ringDiameter = ring.w});

    switch_fb_ = row.add<CustomSwitch>(game_.layout, Point{frame["switch_x"], 0}, usesSocialPicture(),
                                       [this](bool on) { CBSwitchChanged(on); });
    switch_fb_->knob().id = "switch_fb";
}

// Needs both a linked account and an avatar code that is not a drawn one. Without a linked account
// the result is false whatever the code is.
bool ProfilePhoto::usesSocialPicture() const
{
    const UserProfile player = game_.store.valueForKey(keys::profil);
    return player.facebookId && !AvatarModel::isValidCode(player.avatar);
}

void ProfilePhoto::refreshAvatar()
{
    const UserProfile player = game_.store.valueForKey(keys::profil);
    avatar_->show(player.avatar);
    // Without a linked account there is no address to ask for, and the second picture is left as
    // it was.
    if (player.facebookId)
        fbAvatar_->show(
            game_.social.pictureUrl(*player.facebookId, socialPicturePixels, socialPicturePixels));
    // Puts the switch back when a flip led to nothing, for example after a cancelled alert.
    showValue(*switch_fb_, usesSocialPicture());
}

void ProfilePhoto::CBSwitchChanged(bool on)
{
    // The knob may arrive after the player has left.
    if (!game_.screens.isCurrent(screens::mp_profile))
        return;
    const UserProfile player = game_.store.valueForKey(keys::profil);
    // The stored code, not the switch, tells what the player has now. Switching off with a drawn
    // avatar matches the profile already, so it falls through every branch and sends nothing.
    const bool isDrawn = AvatarModel::isValidCode(player.avatar);
    if (on && isDrawn && player.facebookId) {
        updateAvatar(std::string(socialPictureAvatar));
    } else if (on && isDrawn) {
        offerLink();
    } else if (!on && !isDrawn) {
        // Leaving the social picture drops the kept pictures before the new code is sent, and a
        // random drawn avatar takes its place. Players without premium get one made from free
        // elements only.
        game_.avatars.deleteKeptPictures();
        const AvatarWishes wishes =
            player.premium ? AvatarWishes{} : AvatarWishes{.elements = AvatarElements::free};
        updateAvatar(AvatarModel::getRandomAvatar(game_.random, wishes).code);
    }
}

void ProfilePhoto::offerLink()
{
    // The alert numbers its buttons from 1 in the order given below: CANCEL is 1 and CONNECT is 2.
    // Changing that order means changing `connect` too. Any other number counts as a refusal and
    // only resets the switch.
    const auto onClosed = [this](int button) {
        constexpr int connect = 2;
        if (button != connect) {
            refreshAvatar();
            return;
        }
        // Once the account is linked, the flow joins the one for a player who was linked from the
        // start. On failure nothing is sent, and the switch returns to the stored state.
        lives::linkSocialAccount(game_, visit_,
                                 {.failures = lives::SocialLink::Failures::AlertAndLogOut,
                                  .afterReconnection = 0ms,
                                  .onLinked = [this] { updateAvatar(std::string(socialPictureAvatar)); },
                                  .onFailed = [this] { refreshAvatar(); }});
    };
    game_.alerts.showAlert(visit_, {.message = game_.texts.string("FB_AVATAR_LOGIN_TITLE"),
                                    .buttons = {{game_.texts.string("CANCEL"), AlertButton::Colour::white},
                                                {game_.texts.string("CONNECT")}},
                                    .layout = Alert::Layout::horizontal,
                                    .onClosed = onClosed});
}

void ProfilePhoto::updateAvatar(const std::string& code)
{
    // The refresh runs after an error as well. Otherwise the switch would stay where the player
    // put it while the profile still held the old avatar.
    sendAvatar(game_, visit_, code, [this](const ServerReply& reply) {
        if (reply.isError)
            game_.alerts.showAlert(game_.texts.string("ERROR"), game_.texts.string("ERROR_5XX"));
        refreshAvatar();
    });
}

} // namespace kelvaro::account
