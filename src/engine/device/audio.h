// Sound effects and loops, mixed on numbered channels.
#pragma once

#include "engine/core/clock.h"

#include <string>

namespace kelvaro {

class Audio {
public:
    /// Names one playing of a sound. It goes stale, harmlessly, when that has ended.
    enum class Channel : int { None = 0 };
    enum class Repeat { Once, Forever };

    virtual ~Audio() = default;

    /// Starts a sound resource at full volume on a free channel.
    virtual Channel play(const std::string& resource, Repeat repeat) = 0;
    virtual void stop(Channel channel) = 0;
    /// Fades to silence and stops. The channel's next sound is at full volume again.
    virtual void fadeOut(Channel channel, Millis time) = 0;
};

} // namespace kelvaro
