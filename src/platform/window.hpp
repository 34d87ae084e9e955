#pragma once

#include <optional>
#include <string>

#include "platform/renderer.hpp"
#include "platform/sdl.hpp"

namespace pellix::platform {

/// The game's one window, over which the stage is stretched. The screen stays awake while it is open.
class Window {
public:
    enum class Mode { fullScreen, windowed };

    Window(Mode mode, std::string font, Renderer::FaultHandler onFault);

    /// Draws a frame, unless the window shows just that already.
    void show(stage::DisplayList strokes);
    /// Takes note of the events that spoil what it shows.
    void notice(const SDL_Event& event);
    void showHand(bool hand);

    /// The size in which mouse events are given.
    Size size() const;
    int framesDrawn() const { return framesDrawn_; }

private:
    Subsystem video_{SDL_INIT_VIDEO, "the display"};
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<SDL_Renderer, SDL_DestroyRenderer> target_;  ///< Null where the window's surface is painted on.
    std::unique_ptr<Canvas> canvas_;
    Renderer renderer_;
    Owned<SDL_Cursor, SDL_FreeCursor> hand_;
    std::optional<stage::DisplayList> shown_;
    int framesDrawn_ = 0;
};

}  // namespace pellix::platform
