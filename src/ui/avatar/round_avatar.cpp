/*
 * Shows a player's picture through a circular mask, with an optional ring added over it. Avatars
 * come from the shared loader, which reports to present(), first with the default avatar if a
 * download is needed and then with the outcome. The loading_ scope owns those reports, so
 * cancelling it drops a load under way before another picture takes its place.
 */
#include "ui/avatar/round_avatar.h"

#include "engine/display/stage.h"
#include "ui/kit/effects.h"

#include <algorithm>

namespace kelvaro {
namespace {

constexpr Millis spinnerTurn = 800ms;
constexpr double spinnerShare = 0.92;
/// Under a ring the picture stops a little short, so that no fringe of it shows outside.
constexpr double shareUnderRing = 0.97;

/// The largest square in the middle of a picture.
Rect middleSquare(Size size)
{
    // The result is in shares of the picture: one of 200 by 100 has a side of 100 and margins of
    // 0.25 and 0, so it spans 0.25 to 0.75 across and 0 to 1 down.
    const double side = std::min(size.w, size.h);
    const Point margin{(1 - side / size.w) / 2, (1 - side / size.h) / 2};
    return {margin.x, margin.y, 1 - margin.x, 1 - margin.y};
}

} // namespace

RoundAvatar::RoundAvatar(Stage& stage, AvatarLoader& loader, const Box& box,
                         const std::optional<std::string>& avatar, RoundAvatarOptions options)
    : Group(stage, box.position()), loader_(loader), options_(std::move(options)),
      picture_(add<Image>(PicturePtr(), Box{0, 0, box.w, box.w})), loading_(stage.loop())
{
    resize({box.w, box.w});
    double circle = box.w;
    if (!options_.ring.name.empty()) {
        const double diameter = options_.ringDiameter > 0 ? options_.ringDiameter : box.w;
        ring_ = add<Image>(options_.ring, Box{0, 0, diameter, diameter});
        ring_->tint = options_.ringTint;
        // A ring of 80 on a picture 100 wide cuts the circle to 77.6, while a ring of 120 leaves
        // it at 100.
        circle = std::min(circle, diameter * shareUnderRing);
    }
    picture_.setMask("images/avatar/mask_circle.png", {circle, circle});
    if (avatar)
        show(*avatar);
}

void RoundAvatar::show(const std::string& avatar)
{
    // This comes before the new request, or a late report for the previous avatar could replace
    // the new one.
    loading_.cancel();
    spinner_.remove();
    // A drawing comes without a placeholder, and may take seconds on a big screen.
    if (picture_.file().name.empty())
        picture_.setFile(AvatarPicture{}.file);
    loader_.GET_AVATAR(loading_, avatar, options_.keep,
                       [this](const AvatarPicture& picture) { present(picture); });
}

void RoundAvatar::showPicture(const File& file)
{
    loading_.cancel();
    present({AvatarPicture::State::Ready, file});
}

void RoundAvatar::present(const AvatarPicture& picture)
{
    picture_.setFile(picture.file);
    if (picture_.picture)
        picture_.source = middleSquare(picture_.picture->size());
    // Every report removes the old spinner, so the final one ends it and a repeated Downloading
    // does not stack a second.
    spinner_.remove();
    if (picture.state != AvatarPicture::State::Downloading || !options_.hasSpinner)
        return;
    spinner_ = add<Image>("images/spinner/avatar_spinner.png",
                          Box{0, 0, width * spinnerShare, width * spinnerShare});
    spin(*spinner_, spinnerTurn);
}

} // namespace kelvaro
