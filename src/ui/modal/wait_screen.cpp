/*
 * Covers the screen with a dim, two turning pictures and a line of text. Its alpha doubles as its
 * state: appear and disappear switch it between 1 and 0, and isOnScreen reads it.
 */
#include "ui/modal/wait_screen.h"

#include "engine/display/stage.h"
#include "ui/kit/effects.h"
#include "ui/kit/label.h"
#include "ui/kit/palette.h"

namespace kelvaro {
namespace {

constexpr std::string_view section = "waiting_overlay";
constexpr Millis backTurnTime = 4200ms;
constexpr Millis arrowTurnTime = 1300ms;

} // namespace

WaitScreen::WaitScreen(Stage& stage, const Layout& layout)
    : Group(stage, stage.centre()),
      spiralBack_(add<Image>("images/spinner/spinner_bg.png", layout.getFrame("spiralBack", section))),
      spiralArrow_(add<Image>("images/spinner/spinner_needle.png", layout.getFrame("spiralArrow", section))),
      lb_download_(add<Label>("", layout.getFrame("lb_download", section)))
{
    // The pictures and the label were added in the initialiser list, so the dim has to go behind
    // them.
    addDim(*this, palette::black.withAlpha(0.8)).toBack();
    alpha = 0;
}

void WaitScreen::appear()
{
    // Comes before the early return, so a repeated call still lifts the overlay above whatever was
    // added since.
    toFront();
    if (isOnScreen())
        return;
    alpha = 1;
    backTurn_ = spin(spiralBack_, backTurnTime);
    arrowTurn_ = spin(spiralArrow_, arrowTurnTime);
}

void WaitScreen::disappear()
{
    // The spins end before the angles are reset; otherwise they could turn the pictures away from
    // 0 again.
    backTurn_.cancel();
    arrowTurn_.cancel();
    spiralBack_.rotation = spiralArrow_.rotation = 0;
    alpha = 0;
    setProgress("");
}

void WaitScreen::setProgress(const std::string& text)
{
    lb_download_.setText(text);
}

} // namespace kelvaro
