/*
 * Runs one repeating timer while the clock is started and not paused; both setters record their
 * flag and leave the decision to update.
 */
#include "shell/level_clock.hpp"

#include <utility>

namespace pellix::shell {

void LevelClock::setStarted(bool started) {
    started_ = started;
    update();
}

void LevelClock::setPaused(bool paused) {
    paused_ = paused;
    update();
}

void LevelClock::update() {
    if (!started_ || paused_) {
        // Emptying tId_ lets a later update begin a new timer, which counts a full second from the
        // start.
        owner_.cancel(std::exchange(tId_, {}));
    } else if (tId_ == stage::Timer{}) {
        // Reached only with no timer running, so a repeated start does not tick twice.
        tId_ = owner_.every(std::chrono::seconds{1}, tick_);
    }
}

}  // namespace pellix::shell
