#pragma once

#include <functional>

#include "stage/clip.hpp"

namespace pellix::shell {

/// The one-second clock of one play of a level. It ticks while the level has started it and the player has
/// not paused it, whichever came first, and ends with the clip that it is attached to.
class LevelClock : public stage::Behaviour {
public:
    LevelClock(stage::Clip& owner, std::function<void()> tick) : owner_(owner), tick_(std::move(tick)) {}

    void setStarted(bool started);
    void setPaused(bool paused);

private:
    void update();

    stage::Clip& owner_;
    std::function<void()> tick_;
    bool started_ = false;
    bool paused_ = false;
    stage::Timer tId_{};
};

}  // namespace pellix::shell
