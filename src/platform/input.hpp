#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "platform/bitmap.hpp"
#include "platform/sdl.hpp"
#include "stage/stage.hpp"

namespace pellix::platform {

/// What the device tells the game, apart from taps.
struct DeviceEvents {
    std::function<void()> back;
    std::function<void()> activate;
    std::function<void()> deactivate;
};

/// Turns SDL's events into the stage's taps and the device's events. Of the mouse and all fingers, only the
/// one that came down first acts.
class Input {
public:
    Input(stage::Stage& stage, DeviceEvents device) : stage_(stage), device_(std::move(device)) {}

    void handle(const SDL_Event& event, Size window);

    /// Whether the mouse is over something that shows the hand cursor.
    bool overButton() const { return mouse_ && stage_.showsHandAt(*mouse_); }

private:
    using Pointer = std::pair<SDL_TouchID, SDL_FingerID>;

    void touch(Pointer pointer, bool down, stage::Point at);
    void setActive(bool active);

    stage::Stage& stage_;
    DeviceEvents device_;
    std::optional<Pointer> acting_;
    std::optional<stage::Point> mouse_;
    bool active_ = true;
};

}  // namespace pellix::platform
