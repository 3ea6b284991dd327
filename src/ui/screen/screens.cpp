/*
 * Sends every change of screen through change(), which stamps the time and settles the navigation
 * bar before the scene manager receives the request.
 */
#include "ui/screen/screens.h"

#include "ui/screen/navigation_bar.h"
#include "ui/screen/screen.h"

namespace kelvaro {

SceneEffect Screens::forward() const
{
    return slideLeft(game_.deviceClass.IS_IPAD ? 0ms : slideTime);
}

SceneEffect Screens::back() const
{
    return slideRight(forward().time);
}

Screen* Screens::current() const
{
    return currentAs<Screen>();
}

void Screens::change(ScreenName screen, SceneEffect effect, std::any params)
{
    lastSceneChange_ = game_.clock.running();
    // Tablets have no navigation bar, so the pointer can be null here.
    if (NavigationBar* bar = game_.navigation_bar.get())
        NavigationBar::isShownOn(screen) ? bar->appear() : bar->disappear();
    scenes_.gotoScene(screen.name, effect, std::move(params));
}

} // namespace kelvaro
