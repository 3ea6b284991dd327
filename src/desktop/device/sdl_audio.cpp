#include "desktop/device/sdl_audio.h"

#include <QThreadPool>
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <future>
#include <map>
#include <mutex>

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

/// What SDL holds for the whole process. Only the worker's thread touches it.
struct Device {
    enum class State { Untried, Open, NoDevice };
    struct Voice {
        const void* mixer = nullptr;
        Audio::Channel channel = Audio::Channel::None;
    };

    State state = State::Untried;
    /// The mixers that have not closed yet.
    int mixers = 0;
    /// What each of the mixer's voices played last, and for whom.
    std::array<Voice, voiceCount> voices{};
};

} // namespace

struct SdlAudio::Worker {
    Worker()
    {
        thread.setMaxThreadCount(1);
        thread.setExpiryTimeout(-1);
    }

    /// The one of this process, made anew once every SdlAudio has gone.
    static std::shared_ptr<Worker> shared()
    {
        static std::mutex guard;
        static std::weak_ptr<Worker> current;
        const std::scoped_lock lock(guard);
        std::shared_ptr<Worker> worker = current.lock();
        if (!worker)
            current = worker = std::make_shared<Worker>();
        return worker;
    }

    /// Runs one after the other, in the order queued.
    QThreadPool thread;
    Device device;
};

/// The device opens with the first sound of any mixer, and closes with the last mixer.
class SdlAudio::Mixer {
public:
    Mixer(const Files& files, Device& device) : files_(files), device_(device) {}

    void join() { ++device_.mixers; }

    void play(Channel channel, const std::string& resource, Repeat repeat)
    {
        if (device_.state == Device::State::Untried)
            open();
        Mix_Chunk* sound = device_.state == Device::State::Open ? load(resource) : nullptr;
        const int voice = sound ? Mix_PlayChannel(anyVoice, sound, repeat == Repeat::Forever ? -1 : 0) : -1;
        if (voice < 0)
            return;
        Mix_Volume(voice, MIX_MAX_VOLUME);
        device_.voices.at(static_cast<std::size_t>(voice)) = {this, channel};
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
        if (device_.state == Device::State::Open)
            Mix_Pause(everyVoice);
    }

    void resume()
    {
        if (device_.state == Device::State::Open)
            Mix_Resume(everyVoice);
    }

    void close()
    {
        sounds_.clear();
        for (Device::Voice& voice : device_.voices) {
            if (voice.mixer == this)
                voice = {};
        }
        if (--device_.mixers > 0)
            return;
        if (device_.state == Device::State::Open)
            Mix_CloseAudio();
        if (device_.state != Device::State::Untried)
            SDL_Quit();
        device_.state = Device::State::Untried;
    }

private:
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
        device_.state = opened ? Device::State::Open : Device::State::NoDevice;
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
        const auto* const found = std::ranges::find_if(device_.voices, [&](const Device::Voice& voice) {
            return voice.mixer == this && voice.channel == channel;
        });
        if (channel == Channel::None || found == device_.voices.end())
            return std::nullopt;
        return static_cast<int>(found - device_.voices.begin());
    }

    const Files& files_;
    Device& device_;
    std::map<std::string, Sound> sounds_;
};

SdlAudio::SdlAudio(const Files& files)
    : worker_(Worker::shared()), mixer_(std::make_unique<Mixer>(files, worker_->device))
{
    worker_->thread.start([this] { mixer_->join(); });
}

SdlAudio::~SdlAudio()
{
    std::promise<void> closed;
    worker_->thread.start([this, &closed] {
        mixer_->close();
        closed.set_value();
    });
    closed.get_future().wait();
}

Audio::Channel SdlAudio::play(const std::string& resource, Repeat repeat)
{
    const auto channel = static_cast<Channel>(++lastChannel_);
    worker_->thread.start([this, channel, resource, repeat] { mixer_->play(channel, resource, repeat); });
    return channel;
}

void SdlAudio::stop(Channel channel)
{
    worker_->thread.start([this, channel] { mixer_->stop(channel); });
}

void SdlAudio::fadeOut(Channel channel, Millis time)
{
    worker_->thread.start([this, channel, time] { mixer_->fadeOut(channel, time); });
}

void SdlAudio::suspend()
{
    worker_->thread.start([this] { mixer_->suspend(); });
}

void SdlAudio::resume()
{
    worker_->thread.start([this] { mixer_->resume(); });
}

} // namespace kelvaro::desktop
