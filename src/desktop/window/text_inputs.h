// Real text fields and boxes in the game's typeface.
#pragma once

#include "desktop/device/host_link.h"
#include "engine/device/native_ui.h"

namespace kelvaro::desktop {

class StageWindow;

std::unique_ptr<NativeInput> makeTextInput(StageWindow& window, const InputOptions& options, Post post,
                                           std::function<void(InputPhase)> listener);

} // namespace kelvaro::desktop
