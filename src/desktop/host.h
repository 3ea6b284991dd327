// One game in one window: makes the desktop's device, and passes input, frames and system events to the game.
#pragma once

#include "app/application.h"
#include "desktop/device/desktop_ui.h"
#include "desktop/device/disk_files.h"
#include "desktop/device/logging_plugins.h"
#include "desktop/device/qt_network.h"
#include "desktop/device/sdl_audio.h"
#include "desktop/device/social_stand_in.h"
#include "desktop/device/system_clock.h"
#include "desktop/folders.h"
#include "desktop/frame_pump.h"
#include "desktop/local_server.h"
#include "desktop/options.h"
#include "desktop/window/stage_window.h"

namespace kelvaro::desktop {

/// Needs a QApplication. Destroying it is the game's exit.
class Host {
public:
    /// Starts the game and shows its window. `localServer` is null when the player named a server.
    /// Without a `clock` the game runs on the machine's.
    Host(const Options& options, const std::string& assets, const DataFolder& data, LocalServer* localServer,
         const Clock* clock = nullptr);
    ~Host();

    StageWindow& window() { return window_; }
    Game& game() const { return game_.game(); }

    /// Asks for a frame, for whoever moves the game's clock by hand.
    void wake() { pump_.wake(); }

private:
    void listenToWindow();
    void keepRunning(LocalServer& server);
    void runFrame();
    void suspend();
    void resume();

    Log log_;
    DeviceInfo info_;
    SystemClock systemClock_;
    EventLoop loop_;
    FramePump pump_;
    Post post_;
    DiskFiles files_;
    QtNetwork network_{post_};
    SdlAudio audio_{files_};
    QtGraphics graphics_{files_, 1};
    StageWindow window_;
    DesktopUi ui_{window_, network_, post_, log_};
    SocialStandIn social_;
    LoggingPlugins plugins_;
    Device device_;
    Application game_;
    std::string loggedScreen_;
};

} // namespace kelvaro::desktop
