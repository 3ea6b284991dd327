#include "desktop/device/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <map>

namespace kelvaro::desktop {
namespace {

constexpr int sampleRate = 44100;
constexpr int samplesPerBuffer = 1024;
constexpr int voiceCount = 32;
constexpr int anyVoice = -1;
constexpr int everyVoice = -1;

extern "C" void ignoreAlsaMessage(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                                  const char* /*format*/, ...)
{
}

/// ALSA prints every device that it fails to open, which on a machine without sound is all of them. That is
/// no fault: the game is then silent. SDL loads the library itself, so it is reached the same way, and kept
/// loaded so that the setting holds.
void quietenAlsa()
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (auto* setHandler =
            alsa ? reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")) : nullptr)
        setHandler(ignoreAlsaMessage);
}

} // namespace

/// The device opens with the first sound.
class SdlAudio::Mixer {
public:
    explicit Mixer(const Files& files) : files_(files) {}

    void play(Channel channel, const std::string& resource, Repeat repeat)
    {
        if (state_ == State::Untried)
            open();
        Mix_Chunk* sound = state_ == State::Open ? load(resource) : nullptr;
        const int voice = sound ? Mix_PlayChannel(anyVoice, sound, repeat == Repeat::Forever ? -1 : 0) : -1;
        if (voice < 0)
            return;
        Mix_Volume(voice, MIX_MAX_VOLUME);
        voices_.at(static_cast<std::size_t>(voice)) = channel;
    }

    void stop(Channel channel)
    {
        if (const auto voice = voiceOf(channel))
            Mix_HaltChannel(*voice);
    }

    void fadeOut(Channel channel, Millis time)
    {
        if (const auto voice = voiceOf(channel))
            Mix_FadeOutChannel(*voice, static_cast<int>(time.count()));
    }

    void suspend()
    {
        if (state_ == State::Open)
            Mix_Pause(everyVoice);
    }

    void resume()
    {
        if (state_ == State::Open)
            Mix_Resume(everyVoice);
    }

    void close()
    {
        sounds_.clear();
        if (state_ == State::Open)
            Mix_CloseAudio();
        if (state_ != State::Untried)
            SDL_Quit();
    }

private:
    enum class State { Untried, Open, NoDevice };
    struct FreeSound {
        void operator()(Mix_Chunk* sound) const { Mix_FreeChunk(sound); }
    };
    using Sound = std::unique_ptr<Mix_Chunk, FreeSound>;

    void open()
    {
        // SDL would otherwise swallow Ctrl-C.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        quietenAlsa();
        const bool opened = SDL_Init(SDL_INIT_AUDIO) == 0 &&
                            Mix_OpenAudio(sampleRate, AUDIO_S16SYS, 2, samplesPerBuffer) == 0;
        state_ = opened ? State::Open : State::NoDevice;
        if (opened)
            Mix_AllocateChannels(voiceCount);
    }

    Mix_Chunk* load(const std::string& resource)
    {
        const auto [entry, isNew] = sounds_.try_emplace(resource);
        if (const auto bytes = isNew ? files_.read(resource) : std::nullopt)
            entry->second.reset(
                Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1));
        return entry->second.get();
    }

    std::optional<int> voiceOf(Channel channel) const
    {
        const auto* const found = std::ranges::find(voices_, channel);
        if (channel == Channel::None || found == voices_.end())
            return std::nullopt;
        return static_cast<int>(found - voices_.begin());
    }

    const Files& files_;
    State state_ = State::Untried;
    std::map<std::string, Sound> sounds_;
    /// What each of the mixer's voices played last.
    std::array<Channel, voiceCount> voices_{};
};

SdlAudio::SdlAudio(const Files& files) : mixer_(std::make_unique<Mixer>(files))
{
    worker_.setMaxThreadCount(1);
    worker_.setExpiryTimeout(-1);
}

SdlAudio::~SdlAudio()
{
    worker_.start([this] { mixer_->close(); });
    worker_.waitForDone();
}

Audio::Channel SdlAudio::play(const std::string& resource, Repeat repeat)
{
    const auto channel = static_cast<Channel>(++lastChannel_);
    worker_.start([this, channel, resource, repeat] { mixer_->play(channel, resource, repeat); });
    return channel;
}

void SdlAudio::stop(Channel channel)
{
    worker_.start([this, channel] { mixer_->stop(channel); });
}

void SdlAudio::fadeOut(Channel channel, Millis time)
{
    worker_.start([this, channel, time] { mixer_->fadeOut(channel, time); });
}

void SdlAudio::suspend()
{
    worker_.start([this] { mixer_->suspend(); });
}

void SdlAudio::resume()
{
    worker_.start([this] { mixer_->resume(); });
}

} // namespace kelvaro::desktop
