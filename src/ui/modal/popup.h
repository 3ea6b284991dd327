// The base of every modal popup: a card over a dim, shown and hidden in one way.
#pragma once

#include "engine/widgets/button.h"
#include "services/layout.h"
#include "ui/modal/modal.h"
#include "ui/modal/popups.h"

#include <variant>

namespace kelvaro {

/// Nothing, the position of a button, or a word such as "close". It reaches the listener unchanged.
using HideReason = std::variant<std::monostate, int, std::string>;

struct PopupEvent {
    ModalPhase name;
    /// The popup's kind, where it has one.
    std::string_view popup;
    /// While hiding.
    HideReason reason;
};

using PopupListener = std::function<void(const PopupEvent&)>;

struct PopupStyle {
    enum class Family { Fast, Slow };
    /// On tablets a card moves right, to stand beside the side menu.
    enum class OnTablet { BesideMenu, BesideMenuUnlessSearching, AsFramed };

    std::string_view MOName;
    std::string_view kind;
    Family family = Family::Fast;
    OnTablet onTablet = OnTablet::BesideMenu;
    bool tellsScreen = false;
    bool dimClosesKeyboard = false;
    /// How opaque the dim is, when not as its family has it.
    std::optional<double> dim;
};

/// Derive from it, fill card() in the constructor, and open it with `game.popups.open<Derived>(...)`.
/// It removes itself, and so ends its scope, once it has hidden.
class Popup : public Modal {
public:
    /// A popup that is already hiding ignores it; one that is still showing never reports "end_show".
    void hide(const HideReason& reason = {});

    std::string_view MOName() const { return style_.MOName; }

    void show() override;
    /// Presses `cancelButton` if there is one; else hides with "close" if it has an MOName, or with 0.
    void handleBackKey() override;

protected:
    /// The listener must be safe to call for as long as the popup lives: pass it through a scope's guard.
    Popup(Stage& stage, Game& game, const PopupStyle& style, PopupListener listener = {});

    Group& card() const { return popup_; }

    /// Gives the card its look and its close button, from the frames "popup", "bg" and "bt_close" in
    /// `frames`. Call it first. The close button hides the popup with that reason.
    void addCardLook(const LayoutFrame& frames, const HideReason& closeReason);
    /// A picture that turns by `degreesPerStep` every half second while the popup is up, cut to the card
    /// look.
    Image& addSun(const Box& box, double degreesPerStep = 10);

    void startSpinner();
    void stopSpinner();

    /// The popup's own first steps of hiding.
    virtual void onHide(const HideReason& /*reason*/) {}

    Game& game;
    Ref<Button> cancelButton;

private:
    Millis animationTime() const;
    void tell(ModalPhase phase, const HideReason& reason = {});

    PopupStyle style_;
    PopupListener listener_;
    DisplayObject& bgAlpha_;
    Group& popup_;
    Ref<Group> backdrop_;
    Ref<Button> closeButton_;
    Ref<DisplayObject> spinner_;
    bool hiding_ = false;
};

} // namespace kelvaro
