#pragma once

#include <chrono>

#include "platform/input.hpp"
#include "platform/microphone.hpp"
#include "platform/window.hpp"
#include "stage/stage.hpp"

namespace pellix::platform {

/// Runs a stage in a window, in real time. It sleeps for as long as nothing can change.
class FrameLoop {
public:
    FrameLoop(stage::Stage& stage, Window& window, Microphone& microphone, DeviceEvents device);

    /// Sleeps until there is input or something falls due, deals with it and shows the outcome.
    void step();
    /// Whether the desktop or a signal has asked the program to end.
    bool closed() const { return closed_; }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point nextChange() const;
    /// Returns the event that ended the sleep, if one did.
    std::optional<SDL_Event> sleep();
    void handle(const SDL_Event& event);
    void show();

    stage::Stage& stage_;
    Window& window_;
    Microphone& microphone_;
    Input input_;
    Clock::time_point epoch_;  ///< When the stage's clock stood at zero.
    bool closed_ = false;
};

}  // namespace pellix::platform
