#pragma once

namespace pellix::ports {

class Sound {
public:
    virtual ~Sound() = default;

    /// Plays the background music from its beginning, round and round, in place of any that is playing.
    virtual void playMusic() = 0;
    virtual void stopAll() = 0;
};

}  // namespace pellix::ports
