// What the desktop's tests share: Qt without a display, a scratch folder, and a loop that runs in real time.
#pragma once

#include "desktop/device/disk_files.h"
#include "desktop/device/host_link.h"
#include "desktop/device/system_clock.h"
#include "desktop/folders.h"
#include "engine/core/event_loop.h"
#include "server/shell/server.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace kelvaro::desktop {

class DesktopTest : public testing::Test {
protected:
    DesktopTest();

    /// Runs Qt's events and the loop's frames until the condition holds. False when it never does.
    [[nodiscard]] bool eventually(const std::function<bool()>& condition, Millis patience = 60s);

    /// For a server on a free port, with its state in the scratch folder.
    server::ServerOptions serverOptions() const;

    QTemporaryDir scratch;
    const std::string folder = scratch.path().toStdString();
    DiskFiles files{findAssets(), folder};
    SystemClock clock;
    EventLoop loop{clock};
    const Post post = [this](Callback event) { loop.post(std::move(event)); };
    /// While set, `eventually` runs no frames.
    bool isSuspended = false;
};

} // namespace kelvaro::desktop
