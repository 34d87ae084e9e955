/*
 * Keeps the music in step with one muted flag: play() does nothing while it is set, and a click
 * that clears it starts the music again.
 */
#include "shell/music.hpp"

namespace pellix::shell {

void Music::play() {
    if (muted_ || playing_) return;
    playing_ = true;
    sound_.playMusic();
}

void Music::stop() {
    // Clearing this lets the next play() past its guard.
    playing_ = false;
    sound_.stopAll();
}

void Music::wireToggle(stage::Clip& toggle) {
    const auto showState = [this, &toggle] { toggle.gotoFrame(muted_ ? 2 : 1); };
    showState();
    toggle.on(stage::Tap::click, [this, showState] {
        muted_ = !muted_;
        showState();
        if (muted_) {
            stop();
        } else {
            play();
        }
    });
}

}  // namespace pellix::shell
