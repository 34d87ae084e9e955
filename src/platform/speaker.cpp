#include "platform/speaker.hpp"

#include <SDL_mixer.h>

#include "platform/sdl.hpp"

namespace pellix::platform {
namespace {

class Mixer {
public:
    Mixer() {
        constexpr int bufferSamples = 1024;
        if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, bufferSamples) !=
            0) {
            throwSdlError("open the audio device");
        }
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() {
        Mix_CloseAudio();
        Mix_Quit();
    }

private:
    Subsystem audio_{SDL_INIT_AUDIO, "sound"};
};

}  // namespace

class Speaker::Playback {
public:
    explicit Playback(std::string ogg)
        : ogg_(std::move(ogg)),
          music_(made(
              Mix_LoadMUSType_RW(SDL_RWFromConstMem(ogg_.data(), static_cast<int>(ogg_.size())), MUS_OGG, 1),
              "read the music")) {}

    void start() {
        constexpr int forever = -1;
        Mix_PlayMusic(music_.get(), forever);
    }

private:
    Mixer mixer_;
    std::string ogg_;
    Owned<Mix_Music, Mix_FreeMusic> music_;
};

Speaker::Speaker(std::function<std::string()> readMusic) : readMusic_(std::move(readMusic)) {}

Speaker::~Speaker() = default;

void Speaker::playMusic() {
    try {
        if (!playback_) playback_ = std::make_unique<Playback>(readMusic_());
        playback_->start();
    } catch (const std::runtime_error&) {
        // Silence for now; there may be a device by the next time.
    }
}

void Speaker::stopAll() {
    playback_.reset();
}

}  // namespace pellix::platform
