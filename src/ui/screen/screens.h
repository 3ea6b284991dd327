// The game's screens: changing between them, and finding the current one or one that offers a hook.
#pragma once

#include "engine/scenes/scene_manager.h"
#include "ui/screen/screen_names.h"

namespace kelvaro {

struct Game;
class Screen;

class Screens {
public:
    Screens(Game& game, Group& layer) : game_(game), layer_(layer), scenes_(layer) {}

    /// From now on that screen is built as a `T(stage, game)`.
    template <class T>
    void define(ScreenName screen)
    {
        scenes_.define(screen.name, [this] { return std::make_unique<T>(layer_.stage(), game_); });
    }

    /// Stamps the change, shows or hides the navigation bar, and queues the change: see SceneManager.
    void gotoScene(ScreenName screen, SceneEffect effect = {}) { change(screen, effect, {}); }

    template <class Params>
    void gotoScene(ScreenId<Params> screen, SceneEffect effect, std::type_identity_t<Params> params)
    {
        change(screen, effect, std::move(params));
    }

    /// The usual slides: 400 ms, and no time on tablets.
    SceneEffect forward() const;
    SceneEffect back() const;

    Screen* current() const;
    /// These two are good until the next change.
    ScreenName currentName() const { return {scenes_.currentName()}; }
    ScreenName previous() const { return {scenes_.previousName()}; }
    bool isCurrent(ScreenName screen) const { return scenes_.currentName() == screen.name; }
    bool isPrevious(ScreenName screen) const { return scenes_.previousName() == screen.name; }
    bool isOnSignInScreen() const { return scenes_.currentName().starts_with(screens::signInPrefix); }
    bool isSliding() const { return scenes_.isSliding(); }

    /// The current screen, or that one (shown or hidden), if it exists and is a `T`. See "ui/screen/hooks.h".
    template <class T>
    T* currentAs() const
    {
        return dynamic_cast<T*>(scenes_.current());
    }
    template <class T>
    T* find(ScreenName screen) const
    {
        return dynamic_cast<T*>(scenes_.find(screen.name));
    }

    void removeScene(ScreenName screen) { scenes_.removeScene(screen.name); }
    void removeHidden() { scenes_.removeHidden(); }

    /// The parameters of the change that led to the current screen.
    const std::any& params() const { return scenes_.params(); }

    /// The running time of the last change.
    Millis lastSceneChange() const { return lastSceneChange_; }

    void setLastHome(ScreenName screen) { lastHome_ = screen; }
    ScreenName getLastHome() const { return lastHome_; }

private:
    void change(ScreenName screen, SceneEffect effect, std::any params);

    Game& game_;
    Group& layer_;
    SceneManager scenes_;
    Millis lastSceneChange_{};
    ScreenName lastHome_ = screens::home2;
};

/// How long a slide between two screens takes.
inline constexpr Millis slideTime = 400ms;

} // namespace kelvaro
