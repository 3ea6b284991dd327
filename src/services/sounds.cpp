/*
 * Plays effects and music and vibrates, reading the player's options from the store at each
 * request, so a changed option counts from the next one. `music_` remembers the looping channel so
 * that it can be faded or stopped.
 */
#include "services/sounds.h"

#include "engine/device/device.h"
#include "engine/device/native_ui.h"
#include "services/keys.h"

namespace kelvaro {

void Sounds::play(const std::string& resource)
{
    if (store_.valueForKey(keys::options).sound)
        device_.audio.play(resource, Audio::Repeat::Once);
}

void Sounds::PlayClicButtonSound()
{
    play("sounds/Set/Click Reverb.wav");
}

void Sounds::startMusic(const std::string& resource)
{
    // Comes before the option is read, so that a call with music switched off still ends the old
    // loop.
    stopMusic();
    if (store_.valueForKey(keys::options).music)
        music_ = device_.audio.play(resource, Audio::Repeat::Forever);
}

void Sounds::fadeOutMusic(Millis time)
{
    if (music_ != Audio::Channel::None)
        device_.audio.fadeOut(music_, time);
}

void Sounds::stopMusic()
{
    if (music_ != Audio::Channel::None)
        device_.audio.stop(std::exchange(music_, Audio::Channel::None));
}

void Sounds::vibrate()
{
    if (store_.valueForKey(keys::options).vibration)
        device_.native.vibrate();
}

} // namespace kelvaro
