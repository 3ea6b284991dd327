// Sound through SDL2_mixer. Without a sound device it is silent.
#pragma once

#include "engine/device/audio.h"
#include "engine/device/files.h"

#include <memory>

namespace kelvaro::desktop {

/// Opening the device and decoding take time, so all the work is queued for a thread of its own. SDL and its
/// mixer keep one state for the whole process, which only one thread may touch at a time: every SdlAudio of a
/// process queues its work for the same thread, and shares the one device, which the last of them closes.
class SdlAudio final : public Audio {
public:
    /// Resources are read from that thread.
    explicit SdlAudio(const Files& files);
    ~SdlAudio() override;

    Channel play(const std::string& resource, Repeat repeat) override;
    void stop(Channel channel) override;
    void fadeOut(Channel channel, Millis time) override;

    /// Holds every sound where it is, and lets them go on.
    void suspend();
    void resume();

private:
    class Mixer;
    struct Worker;

    std::shared_ptr<Worker> worker_;
    std::unique_ptr<Mixer> mixer_;
    int lastChannel_ = 0;
};

} // namespace kelvaro::desktop
