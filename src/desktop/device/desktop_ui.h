// A phone's own controls and dialogs, as widgets over the game's window.
#pragma once

#include "desktop/device/host_link.h"
#include "engine/device/native_ui.h"
#include "engine/device/network.h"

namespace kelvaro::desktop {

class StageWindow;

class DesktopUi final : public NativeUi {
public:
    /// The window outlives every control that is made.
    DesktopUi(StageWindow& window, Network& network, Post post, Log log);

    std::unique_ptr<NativeInput> makeInput(const InputOptions& options,
                                           std::function<void(InputPhase)> listener) override;
    std::unique_ptr<NativeView> makeWebView(const std::string& url) override;
    void closeKeyboard() override;
    Callback showAlert(NativeAlert alert) override;
    void showMailDialog(const Mail& mail) override;
    /// Opens web addresses only.
    void openUrl(const std::string& url) override;
    void showRatingPrompt() override { log_("rating prompt"); }
    void vibrate() override { log_("vibration"); }
    void setIdle(Idle idle) override;
    void quit() override;

private:
    StageWindow& window_;
    Network& network_;
    Post post_;
    Log log_;
};

} // namespace kelvaro::desktop
