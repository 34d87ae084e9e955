#pragma once

#include "ports/sound.hpp"
#include "stage/clip.hpp"

namespace pellix::shell {

/// The background music and the muted state that both sound toggles share.
class Music {
public:
    explicit Music(ports::Sound& sound) : sound_(sound) {}

    /// Starts it from the beginning, unless it is muted or already playing.
    void play();
    void stop();

    /// Makes a clip a sound toggle: frame 1 is sound on, frame 2 muted.
    void wireToggle(stage::Clip& toggle);

private:
    ports::Sound& sound_;
    bool muted_ = false;
    bool playing_ = false;
};

}  // namespace pellix::shell
