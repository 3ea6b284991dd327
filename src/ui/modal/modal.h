// What every modal view has in common: the four steps of its life, and telling the screen below it.
#pragma once

#include "engine/core/clock.h"

namespace kelvaro {

struct Game;

enum class ModalPhase { start_show, end_show, start_hide, end_hide };

enum class PopupChange { show, hide };

/// After the delay, calls `handlePopupEvent` of the screen that is current now, if it still exists.
void tellCurrentScreen(Game& game, PopupChange change, Millis delay);

} // namespace kelvaro
