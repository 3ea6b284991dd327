// The popups that offer to link the social account, to a player who needs it for lives or for help.
#pragma once

#include "ui/modal/popup.h"

namespace kelvaro::lives {

/// What happens when a popup's connect button is pressed: once the account is linked the popup hides with 1,
/// and `next`, which may be empty, runs when it has gone, even if the back key hid it earlier.
void linkFromPopup(Game& game, Popup& popup, Callback next, std::string_view source = "unknown");

class LinkPopup : public Popup {
protected:
    struct Wording {
        std::string title;
        std::string description;
        File illustration;
        std::string_view illustrationFrame;
    };

    LinkPopup(Stage& stage, Game& game, const Wording& wording, Callback callback, std::string_view source);
};

/// `callback` is the step that needed the link. It may outlive the popup and the screen. `source` names the
/// place that offered the link.
class MOConnectFacebook : public LinkPopup {
public:
    MOConnectFacebook(Stage& stage, Game& game, Callback callback = {}, std::string_view source = "unknown");
};

class MOConnectFacebook2 : public LinkPopup {
public:
    MOConnectFacebook2(Stage& stage, Game& game, Callback callback = {}, std::string_view source = "unknown");
};

} // namespace kelvaro::lives
