// A whole phone or tablet in memory, on virtual time. It draws for real, but only when asked for a picture.
#pragma once

#include "engine/device/device.h"
#include "engine/drawing/qt_graphics.h"
#include "rig/device/fake_native_ui.h"
#include "rig/device/fake_plugins.h"
#include "rig/device/memory_files.h"

namespace kelvaro {
class Stage;
}

namespace kelvaro::rig {

struct DeviceOptions {
    /// One of the names that --device takes.
    std::string device = "iphone-tall";
    std::string language = "en";
    std::string country = "FR";
};

class VirtualClock final : public Clock {
public:
    explicit VirtualClock(const Timeline& timeline) : timeline_(timeline) {}

    std::chrono::seconds zone{};

    Millis running() const override { return timeline_.elapsed(); }
    WallTime now() const override { return timeline_.now(); }
    std::chrono::seconds utcOffset(WallTime /*at*/) const override { return zone; }

private:
    const Timeline& timeline_;
};

/// An error that the game swallows is thrown as a Failure at the end of the frame.
class FakeDevice final : private Timeline::Runner {
public:
    explicit FakeDevice(Timeline& timeline, const DeviceOptions& options = {}, Backend* backend = nullptr);
    ~FakeDevice() override;

    Timeline& timeline;
    VirtualClock clock;
    EventLoop loop;
    MemoryFiles files;
    FakeNetwork network;
    FakeAudio audio;
    QtGraphics graphics;
    FakeNativeUi native;
    FakeSocial social;
    FakeAdverts adverts;
    FakeAnalytics analytics;
    FakeNotifications notifications;
    std::vector<std::string> log;
    /// What to hand to the code under test.
    Device device;

    /// The stage that gets the frames. Without one, only the loop runs.
    Stage* stage = nullptr;
    bool isSuspended = false;
    /// Called after each frame that may have changed the stage.
    Callback onChanged;

private:
    void runFrame() override;
    std::optional<Millis> idleFor() const override;

    std::vector<std::string> errors_;
};

} // namespace kelvaro::rig
