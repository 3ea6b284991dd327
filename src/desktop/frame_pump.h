// Gives a game its frames: 60 a second while something moves, and none while nothing is due.
#pragma once

#include "engine/core/event_loop.h"

#include <QTimer>

namespace kelvaro::desktop {

/// It begins stopped.
class FramePump {
public:
    FramePump(const EventLoop& loop, Callback frame);

    void start();
    void stop();
    bool isRunning() const { return running_; }

    /// Asks for the next frame, after something reached the game from outside.
    void wake();

private:
    void runFrame();
    void scheduleAt(Millis time);

    const EventLoop& loop_;
    Callback frame_;
    QTimer timer_;
    bool running_ = false;
    /// Frames are numbered along the running clock, so that their rate never drifts.
    std::int64_t lastFrame_ = -1;
};

} // namespace kelvaro::desktop
