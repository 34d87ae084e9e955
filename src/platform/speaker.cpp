/*
 * Loops an Ogg Vorbis track through SDL_mixer, whose functions are looked up by name in the shared
 * library at first use. One playback object holds the open device, the file's bytes and the music
 * read from them, so the device is open just while that object exists. Starting the music builds
 * it if there is none, and stopping destroys it.
 */
#include "platform/speaker.hpp"

#include <SDL_mixer.h>

#include "linking/shared_library.hpp"
#include "platform/sdl.hpp"

namespace pellix::platform {
namespace {

struct MixerLibrary {
    linking::SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    decltype(&Mix_OpenAudio) openAudio = library["Mix_OpenAudio"];
    decltype(&Mix_CloseAudio) closeAudio = library["Mix_CloseAudio"];
    decltype(&Mix_Quit) quit = library["Mix_Quit"];
    decltype(&Mix_LoadMUSType_RW) loadMusic = library["Mix_LoadMUSType_RW"];
    decltype(&Mix_PlayMusic) playMusic = library["Mix_PlayMusic"];
    decltype(&Mix_FreeMusic) freeMusic = library["Mix_FreeMusic"];
};

const MixerLibrary& mix() {
    // Initialised on the first call; if that throws, the next call tries again.
    static const MixerLibrary loaded;
    return loaded;
}

class Mixer {
public:
    Mixer() {
        constexpr int bufferSamples = 1024;
        if (mix().openAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, MIX_DEFAULT_CHANNELS, bufferSamples) !=
            0) {
            throwSdlError("open the audio device");
        }
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() {
        mix().closeAudio();
        mix().quit();
    }

private:
    // Runs before the constructor's body opens the device, and stops after the destructor's body
    // has closed it.
    Subsystem audio_{SDL_INIT_AUDIO, "sound"};
};

}  // namespace

class Speaker::Playback {
public:
    explicit Playback(std::string ogg)
        : ogg_(std::move(ogg)),
          music_(made(mix().loadMusic(SDL_RWFromConstMem(ogg_.data(), static_cast<int>(ogg_.size())), MUS_OGG,
                                      1),
                      "read the music"),
                 mix().freeMusic) {}

    void start() {
        constexpr int forever = -1;
        mix().playMusic(music_.get(), forever);
    }

private:
    // The order matters: the music is freed first, then the bytes it still reads from, as
    // SDL_RWFromConstMem makes no copy, and the device closes last.
    Mixer mixer_;
    std::string ogg_;
    std::unique_ptr<Mix_Music, decltype(MixerLibrary::freeMusic)> music_;
};

Speaker::Speaker(std::function<std::string()> readMusic) : readMusic_(std::move(readMusic)) {}

Speaker::~Speaker() = default;

void Speaker::playMusic() {
    try {
        // A throw here leaves the pointer null, so the next call reads the music and tries the
        // device afresh.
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
