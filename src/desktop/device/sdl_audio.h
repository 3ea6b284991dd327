// Sound through SDL2_mixer. Without a sound device it is silent.
#pragma once

#include "engine/device/audio.h"
#include "engine/device/files.h"

#include <QThreadPool>

#include <memory>

namespace kelvaro::desktop {

/// Opening the device and decoding take time, so all the work is queued for a thread of its own.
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

    std::unique_ptr<Mixer> mixer_;
    QThreadPool worker_;
    int lastChannel_ = 0;
};

} // namespace kelvaro::desktop
