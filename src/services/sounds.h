// Sound effects, the music loop and vibration, each subject to the player's options.
#pragma once

#include "engine/device/audio.h"

namespace kelvaro {

struct Device;
class NSUserDefault;

/// The category wheel's tick.
inline constexpr const char* TAC_SOUND = "sounds/Set/Wheel Single.wav";

class Sounds {
public:
    Sounds(Device& device, const NSUserDefault& store) : device_(device), store_(store) {}

    /// Plays a resource such as "sounds/Set/Good Answer.wav" once.
    void play(const std::string& resource);
    void PlayClicButtonSound();

    /// Loops a resource in place of any music that is playing.
    void startMusic(const std::string& resource);
    void fadeOutMusic(Millis time);
    void stopMusic();

    void vibrate();

private:
    Device& device_;
    const NSUserDefault& store_;
    Audio::Channel music_ = Audio::Channel::None;
};

} // namespace kelvaro
