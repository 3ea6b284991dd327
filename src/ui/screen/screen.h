// The base of every screen: its texts and frames, the frame that screens share, and the hooks that they all
// have.
#pragma once

#include "engine/display/shapes.h"
#include "ui/game.h"

namespace kelvaro {

class TopBar;

/// A full-screen picture, and its form for tall phones.
struct Backdrop {
    const char* base;
    const char* tall;
};

namespace backdrops {
inline constexpr Backdrop home{"images/home/bg.png", "images/home/bg_568h.png"};
inline constexpr Backdrop other{"images/home/bg_other.png", "images/home/bg_568h_other.png"};
inline constexpr Backdrop home3{"images/home3/background.png", "images/home3/background_568h.png"};
inline constexpr Backdrop gameEnd{"images/game_end_premium/bg.png", "images/game_end_premium/bg_568h.png"};
} // namespace backdrops

/// The constructor is the create step. Take timers, replies and subscriptions through visit(), which ends
/// when the screen starts to hide, or through scope(), which ends when it is destroyed.
class Screen : public Scene {
public:
    /// On tablets a screen stands beside the side menu or covers it. On phones the two are the same.
    enum class Placement { BesideMenu, Whole };

    /// While it slides, or says so itself: the back key, invitations and the side menu then leave it alone.
    bool isTransiting() const { return transiting_ || game.screens.isSliding(); }
    /// The side menu ignores its entries while this is set. It is clear beside the menu on tablets.
    bool isClosed = true;
    /// Holds incoming challenges back.
    bool disableInvit = false;

    virtual void handleBack() {}
    /// Parks the controls given to parkUnderPopups from the first "show" to the last "hide".
    virtual void handlePopupEvent(PopupChange change);
    virtual void handleLostConnexion() {}
    virtual void handleResumeConnexion() {}
    /// The side menu asks before it changes to its entry of that index.
    virtual bool OVCanChangeScene(int /*index*/) { return true; }
    /// The player has been signed out from elsewhere: stop any duel or lobby, with no alert and no change of
    /// screen.
    virtual void abandon() {}

protected:
    Screen(Stage& stage, Game& game, ScreenName name, Placement placement);

    /// A frame of this screen's own section, or of another's.
    LayoutFrame getFrame(std::string_view name) const { return game.layout.getFrame(name, name_.name); }
    LayoutFrame getFrame(std::string_view name, ScreenName section) const;

    std::string text(std::string_view key, std::initializer_list<TextArgument> arguments) const;
    std::string text(std::string_view key) const { return game.texts.string(key); }

    /// What this screen was opened with, or defaults when it was given none. Copy it in the constructor or
    /// willShow.
    template <class Params>
    Params params(ScreenId<Params> /*self*/) const
    {
        const auto* given = std::any_cast<Params>(&game.screens.params());
        return given ? *given : Params{};
    }

    /// The screen's whole area, in its own coordinates.
    Box area() const;

    /// Covers the screen and takes the touches that nothing else does.
    Image& addBackground(const Backdrop& backdrop);
    TopBar& addTopBar(const std::string& title);

    void parkUnderPopups(DisplayObject& nativeControl) { parked_.push_back({nativeControl}); }

    void setTransiting(bool transiting) { transiting_ = transiting; }

    /// Move the view aside or back; with no time, at once and `done` with it. On tablets it stays where it
    /// is.
    void openScene(Millis time, Callback done = {});
    void closeScene(Millis time, Callback done = {});
    virtual void listenerOpen();
    virtual void listenerClose();

    /// For willShow: the view arrives from the side. The second does so only when the side menu asked for it.
    void slideIn();
    void slideInIfAsked();
    /// For didShow: on tablets the screen takes its place beside the menu, which becomes usable.
    void placeOpenOnTablet();

    Game& game;

private:
    struct Parked {
        Ref<DisplayObject> control;
        double x = 0;
    };

    void moveView(std::string_view position, Millis time, Callback done);

    ScreenName name_;
    Placement placement_;
    bool transiting_ = false;
    Task viewSlide_;
    std::vector<Parked> parked_;
    int popupsAbove_ = 0;
};

} // namespace kelvaro
