// The top of the profile editor: the avatar, and the choice between a drawn one and the social picture.
#pragma once

#include "engine/display/group.h"
#include "services/layout.h"

namespace kelvaro {
class CustomSwitch;
class RoundAvatar;
struct Game;
} // namespace kelvaro

namespace kelvaro::account {

class ProfilePhoto : public Group {
public:
    /// `visit` is its screen's.
    ProfilePhoto(Stage& stage, Game& game, Scope& visit, Callback onChangeAvatar);

    /// Shows both pictures and the switch as the stored profile has them.
    void refreshAvatar();

private:
    void addAvatarArea(Callback onChangeAvatar);
    void addPhotoRow();
    bool usesSocialPicture() const;
    void CBSwitchChanged(bool on);
    void offerLink();
    void updateAvatar(const std::string& code);

    Game& game_;
    Scope& visit_;
    const LayoutFrame frames_;
    Ref<RoundAvatar> avatar_;
    Ref<RoundAvatar> fbAvatar_;
    Ref<CustomSwitch> switch_fb_;
};

} // namespace kelvaro::account
