/*
 * Slides a screen's view between the "open" and "closed" frames and keeps its controls clear of
 * popups. Both openScene and closeScene end in moveView, which starts by cancelling the last
 * slide. The listeners settle isClosed and the transiting flag, but they run only where a caller
 * passes them as `done`, as slideIn and placeOpenOnTablet do.
 */
#include "ui/screen/screen.h"

#include "ui/screen/hooks.h"
#include "ui/screen/top_bar.h"

namespace kelvaro {
namespace {

constexpr Millis entrySlideTime = 200ms;
// Doubles as a mark: a control is put back only if its x still equals this value.
constexpr double parkingPlace = 80000;

} // namespace

Screen::Screen(Stage& stage, Game& game, ScreenName name, Placement placement)
    : Scene(stage), game(game), name_(name), placement_(placement)
{
    if (placement == Placement::BesideMenu)
        x = game.layout.getFrame("closed", "screen_view").x;
}

LayoutFrame Screen::getFrame(std::string_view name, ScreenName section) const
{
    return game.layout.getFrame(name, section.name);
}

std::string Screen::text(std::string_view key, std::initializer_list<TextArgument> arguments) const
{
    return game.texts.string(key, arguments);
}

// The box is given by its centre. With a stage 1000 wide and a menu edge at 300, it is 700 wide
// and centred on 350.
Box Screen::area() const
{
    const Size whole = stage().size();
    const double menu =
        placement_ == Placement::BesideMenu ? game.layout.getFrame("closed", "screen_view").x : 0;
    return {(whole.w - menu) / 2, whole.h / 2, whole.w - menu, whole.h};
}

Image& Screen::addBackground(const Backdrop& backdrop)
{
    auto& background = add<Image>(game.deviceClass.isTallPhone ? backdrop.tall : backdrop.base, area());
    background.swallowTouches();
    return background;
}

TopBar& Screen::addTopBar(const std::string& title)
{
    const bool isBesideMenu = placement_ == Placement::BesideMenu;
    return add<TopBar>(game,
                       isBesideMenu ? getFrame("top_bar", screens::home2)
                                    : getFrame("top_bar_1", screens::search_oponent),
                       title);
}

void Screen::handlePopupEvent(PopupChange change)
{
    const int before = popupsAbove_;
    // A "hide" without its "show" stays at 0, so the next "show" still counts as the first.
    popupsAbove_ = std::max(0, before + (change == PopupChange::show ? 1 : -1));
    // Acts only on a step to or from zero: going from 1 to 2 popups must not park again, or the
    // parking place would be saved as the control's own x.
    if ((before == 0) == (popupsAbove_ == 0))
        return;
    for (Parked& parked : parked_) {
        if (!parked.control)
            continue;
        // A control that was moved while parked keeps its new place.
        if (before == 0)
            parked.x = std::exchange(parked.control->x, parkingPlace);
        else if (parked.control->x == parkingPlace)
            parked.control->x = parked.x;
    }
}

void Screen::moveView(std::string_view position, Millis time, Callback done)
{
    viewSlide_.cancel();
    const double to = placement_ == Placement::Whole && game.deviceClass.IS_IPAD
                          ? 0
                          : game.layout.getFrame(position, "screen_view").x;
    if (time > 0ms) {
        viewSlide_ = animate({.time = time, .easing = easing::inOutQuart, .x = to}, std::move(done));
        return;
    }
    // Without time, `done` has run before this returns, so callers set their flags first.
    x = to;
    if (done)
        done();
}

void Screen::openScene(Millis time, Callback done)
{
    if (game.option_view)
        game.option_view->updateOptionGroup();
    moveView("open", time, std::move(done));
}

void Screen::closeScene(Millis time, Callback done)
{
    moveView("closed", time, std::move(done));
}

void Screen::listenerOpen()
{
    transiting_ = false;
    isClosed = false;
}

void Screen::listenerClose()
{
    transiting_ = false;
    isClosed = !game.deviceClass.IS_IPAD;
}

// Jumps to "open" at once, then takes 200 ms to reach "closed", where listenerClose ends the
// transit.
void Screen::slideIn()
{
    transiting_ = true;
    isClosed = false;
    openScene(0ms);
    closeScene(entrySlideTime, [this] { listenerClose(); });
}

void Screen::slideInIfAsked()
{
    // Reading the request also clears it, so one request gives one slide.
    if (std::exchange(game.variables.animate, false))
        slideIn();
}

void Screen::placeOpenOnTablet()
{
    if (game.deviceClass.IS_IPAD)
        openScene(0ms, [this] { listenerOpen(); });
}

} // namespace kelvaro
