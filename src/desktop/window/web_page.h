// A web view for plain pages: their text and links, without scripts or pictures.
#pragma once

#include "engine/device/native_ui.h"
#include "engine/device/network.h"

namespace kelvaro::desktop {

class StageWindow;

/// Links to the same host open in the view; the others go to `openOutside`.
std::unique_ptr<NativeView> makeWebPage(StageWindow& window, Network& network, const std::string& url,
                                        std::function<void(const std::string&)> openOutside);

} // namespace kelvaro::desktop
