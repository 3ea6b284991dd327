#include "features/account/he_categories.h"

#include "engine/display/native_controls.h"

namespace kelvaro::account {
namespace {

constexpr Millis toggleTime = 200ms;

} // namespace

HelpScreen::HelpScreen(Stage& stage, Game& game)
    : Screen(stage, game, screens::he_categories, Placement::BesideMenu)
{
    addBackground(backdrops::other);
    addTopBar(text("HELP"));
    webView_ = add<WebView>(getFrame("webview"), game.settings.helpUrl);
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
