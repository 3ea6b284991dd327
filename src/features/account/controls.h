// Small controls that several of the account's screens share.
#pragma once

#include "engine/widgets/button.h"
#include "ui/kit/custom_switch.h"

namespace kelvaro {
class Layout;
class LayoutFrame;
class TopBar;
} // namespace kelvaro

namespace kelvaro::account {

/// The green button at the right end of a top bar.
Button& addBarButton(TopBar& bar, const LayoutFrame& frame, const std::string& label, Callback onRelease);

/// A button that is not available stands at half opacity.
void setAvailable(Button& button, bool isAvailable);

/// Moves a switch without telling its listener.
void showValue(CustomSwitch& control, bool value,
               CustomSwitch::Motion motion = CustomSwitch::Motion::Animated);

/// Gives a list's row its piece of the white card that `count` rows make together.
void addCardPiece(Group& row, const Layout& layout, std::size_t index, std::size_t count);

} // namespace kelvaro::account
