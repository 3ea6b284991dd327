#include "features/account/he_categories.h"

#include "engine/display/native_controls.h"

#include <algorithm>

namespace kelvaro::account {
namespace {

constexpr Millis toggleTime = 200ms;

/// The tablets' frames are drawn for the larger of their screens. On the smaller one a view as wide as the
/// screen would reach past its edge, and a native view is shown only where it fits whole.
Box within(const Box& box, const Box& area)
{
    const double left = std::max(box.x - box.w / 2, area.x - area.w / 2);
    const double top = std::max(box.y - box.h / 2, area.y - area.h / 2);
    const double right = std::min(box.x + box.w / 2, area.x + area.w / 2);
    const double bottom = std::min(box.y + box.h / 2, area.y + area.h / 2);
    return {(left + right) / 2, (top + bottom) / 2, right - left, bottom - top};
}

} // namespace

HelpScreen::HelpScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::he_categories, Placement::BesideMenu)
{
    addBackground(backdrops::other);
    addTopBar(text("HELP"));
    webView_ = add<WebView>(within(getFrame("webview"), area()), game.settings.helpUrl);
    webView_->id = "webview";
    parkUnderPopups(*webView_);
}

void HelpScreen::willShow()
{
    slideIn();
}

void HelpScreen::didShow()
{
    placeOpenOnTablet();
    game.screens.removeHidden();
}

void HelpScreen::willHide()
{
    game.lifetime.after(0ms, [&table = game.screens] {
        if (!table.isPrevious(screens::home2))
            table.removeScene(table.previous());
    });
}

void HelpScreen::listenerOpen()
{
    Screen::listenerOpen();
    webView_->isVisible = game.deviceClass.IS_IPAD;
}

void HelpScreen::listenerClose()
{
    Screen::listenerClose();
    webView_->isVisible = true;
}

void HelpScreen::handleBack()
{
    if (isTransiting())
        return;
    setTransiting(true);
    if (isClosed) {
        stage().native().closeKeyboard();
        openScene(toggleTime, [this] { listenerOpen(); });
    } else {
        closeScene(toggleTime, [this] { listenerClose(); });
    }
}

} // namespace kelvaro::account
