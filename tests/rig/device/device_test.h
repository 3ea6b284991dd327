// A fixture: one fake device, and a finger to touch whatever stage it runs.
#pragma once

#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "rig/device/fake_device.h"

#include <gmock/gmock.h>

namespace kelvaro {

using Phase = Touch::Phase;
using testing::ElementsAre;
using testing::IsEmpty;

class DeviceTest : public testing::Test {
protected:
    explicit DeviceTest(const rig::DeviceOptions& options = {}) : fake(timeline, options) {}

    void run(Millis time) { timeline.run(time); }

    /// A callback that notes its name in `events`.
    Callback note(const std::string& name)
    {
        return [this, name] { events.push_back(name); };
    }
    std::vector<std::string> takeEvents() { return std::exchange(events, {}); }

    void tap(Point at)
    {
        fake.stage->touch(Phase::Began, at);
        fake.stage->touch(Phase::Ended, at);
    }

    /// Puts the finger down and moves it evenly, without lifting it.
    void pull(Point from, Point to, Millis time = 200ms)
    {
        constexpr int steps = 4;
        fake.stage->touch(Phase::Began, from);
        for (int i = 1; i <= steps; ++i) {
            run(time / steps);
            fake.stage->touch(Phase::Moved,
                              {from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps});
        }
    }

    /// Lifts the finger while it moves.
    void fling(Point from, Point to, Millis time = 200ms)
    {
        pull(from, to, time);
        fake.stage->touch(Phase::Ended, to);
    }

    /// Lifts the finger after it has rested.
    void drag(Point from, Point to)
    {
        pull(from, to);
        run(300ms);
        fake.stage->touch(Phase::Ended, to);
    }

    std::vector<std::string> events;
    rig::Timeline timeline;
    rig::FakeDevice fake;
    Scope scope{fake.loop};
};

} // namespace kelvaro
