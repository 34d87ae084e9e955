#pragma once

#include <functional>
#include <memory>
#include <string>

#include "ports/sound.hpp"

namespace pellix::platform {

/// Plays the music. The audio device is open only meanwhile, so a muted game costs nothing; without a device
/// the game goes on in silence.
class Speaker : public ports::Sound {
public:
    /// `readMusic` gives the content of an Ogg Vorbis file.
    explicit Speaker(std::function<std::string()> readMusic);
    ~Speaker() override;

    void playMusic() override;
    void stopAll() override;

private:
    class Playback;

    std::function<std::string()> readMusic_;
    std::unique_ptr<Playback> playback_;
};

}  // namespace pellix::platform
