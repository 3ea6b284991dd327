// The popups that tell when the next life comes, and lead on to asking friends for one.
#pragma once

#include "ui/modal/popup.h"

namespace kelvaro {
class Label;
}

namespace kelvaro::lives {

/// Both are built from the stored profile, and hand their listener on to the popup that they lead to.
class LivesPopup : public Popup {
protected:
    /// `linkSource` names the popup to the analytics event of a link made from it.
    LivesPopup(Stage& stage, Game& game, std::string_view name, std::string_view kind,
               std::string_view linkSource, PopupListener listener);

    /// Leaves for the picker, after linking the account if need be.
    void askFriends();
    /// Hides, and opens the lives popup a moment later.
    void leaveForLives();

    /// Shows `text()` now and after each `interval`, until the popup hides.
    void runClock(Label& label, const std::function<std::string()>& text, Millis interval = 1s);

private:
    void onHide(const HideReason& /*reason*/) override { clock_.cancel(); }

    PopupListener listener_;
    std::string_view linkSource_;
    Task clock_;
};

/// For a player with no life left.
class MORefill : public LivesPopup {
public:
    MORefill(Stage& stage, Game& game, PopupListener listener = {});

private:
    void addButtons(const LayoutFrame& frames);
};

/// Shows the time to the next life, or what is left of unlimited lives.
class MOLifes : public LivesPopup {
public:
    MOLifes(Stage& stage, Game& game, PopupListener listener = {});

private:
    /// Returns the label in the box.
    Label& addTimeBox(const LayoutFrame& frames, const std::string& caption);
};

} // namespace kelvaro::lives
