/*
 * Helpers that build or update controls handed in by the account's screens, and that keep no state
 * of their own.
 */
#include "features/account/controls.h"

#include "engine/display/shapes.h"
#include "services/layout.h"
#include "ui/kit/buttons.h"
#include "ui/screen/top_bar.h"

namespace kelvaro::account {

Button& addBarButton(TopBar& bar, const LayoutFrame& frame, const std::string& label, Callback onRelease)
{
    return customButton::create(bar, "images/profile/save.png", frame, label, std::move(onRelease));
}

void setAvailable(Button& button, bool isAvailable)
{
    button.setEnabled(isAvailable);
    button.alpha = isAvailable ? 1 : 0.5;
}

// With notification, showing a stored value would run the switch's listener as if the player had
// moved the knob.
void showValue(CustomSwitch& control, bool value, CustomSwitch::Motion motion)
{
    if (value)
        control.setOn(motion, CustomSwitch::Notify::No);
    else
        control.setOff(motion, CustomSwitch::Notify::No);
}

void addCardPiece(Group& row, const Layout& layout, std::size_t index, std::size_t count)
{
    const bool isLast = index + 1 == count;
    // Of three rows, indexes 0, 1 and 2 get the top, middle and bottom pieces; a single row is
    // first and last at once and gets "list_alone".
    const std::string piece =
        index == 0 ? (isLast ? "list_alone" : "list_top") : (isLast ? "list_bottom" : "list_middle");
    row.add<Image>("images/countries/" + piece + ".png", layout.getFrame(piece, "tableView")).y +=
        row.height / 2;
}

} // namespace kelvaro::account
