// The four pickers that ask friends for lives or help, send them lives, or invite them to play.
#pragma once

#include "features/lives/friend_picker.h"
#include "rules/stored.h"

namespace kelvaro::lives {

/// Stays open while its requests go out, with a bar that shows the shares selected and reached.
class AskingPicker : public FriendPicker {
protected:
    AskingPicker(Stage& stage, Game& game, RequestKind kind, PickerLook look, PopupListener listener);

private:
    void onSelectionChanged() override;

    void send();
    void countRecipients(std::size_t recipients);
    void updateBarInvitSent(std::size_t count);
    void showShare(Image& layer, std::size_t count) const;

    RequestKind kind_;
    std::size_t nb_sent_ = 0;
    Ref<Image> selectedLayer_;
    Ref<Image> sentLayer_;
};

class MOAskForLives : public AskingPicker {
public:
    MOAskForLives(Stage& stage, Game& game, PopupListener listener = {});
};

class MOAskForHelp : public AskingPicker {
public:
    MOAskForHelp(Stage& stage, Game& game, PopupListener listener = {});
};

/// Lists the friends who play and have had no life today. The server hears first, then the social network.
class MOSendLives : public FriendPicker {
public:
    MOSendLives(Stage& stage, Game& game, PopupListener listener = {});

private:
    void send();
};

class MOInviteFriends : public FriendPicker {
public:
    MOInviteFriends(Stage& stage, Game& game, PopupListener listener = {});
};

} // namespace kelvaro::lives
