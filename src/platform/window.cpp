#include "platform/window.hpp"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "platform/surface_canvas.hpp"
#include "platform/texture_canvas.hpp"

namespace pellix::platform {
namespace {

bool hasGpu() {
    std::error_code ignored;
    return std::ranges::any_of(std::array{"/dev/dri", "/dev/nvidiactl", "/dev/dxg"},
                               [&](const char* device) { return std::filesystem::exists(device, ignored); });
}

/// X11 takes the software renderer's pixels as they are. SDL would load OpenGL even so, and without a GPU
/// that is an emulation, slower than its own renderer and larger than the whole game. The environment can
/// overrule both hints.
void avoidNeedlessOpenGl() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!hasGpu()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

SDL_Window* openWindow(Window::Mode mode) {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // With no display SDL falls back on drawing into nowhere, which only whoever asked for it can want.
    if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        throw std::runtime_error("cannot open a window: there is no display");
    }
    if (driver == "x11") avoidNeedlessOpenGl();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_DisableScreenSaver();
    SDL_StopTextInput();

    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, static_cast<int>(stage::stageRect.width),
                   static_cast<int>(stage::stageRect.height)};
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    if (mode == Window::Mode::fullScreen) {
        // The flag alone does nothing where there is no window manager.
        SDL_GetDisplayBounds(0, &place);
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    return made(SDL_CreateWindow("Pellix", place.x, place.y, place.w, place.h, flags), "open a window");
}

SDL_Surface* surfaceOf(SDL_Window& window) {
    return made(SDL_GetWindowSurface(&window), "draw in the window");
}

/// Null where SDL would only draw in software, which a `SurfaceCanvas` does several times as fast.
SDL_Renderer* openRenderer(SDL_Window& window) {
    SDL_Renderer* renderer = made(SDL_CreateRenderer(&window, -1, 0), "draw in the window");
    if (isAccelerated(*renderer)) {
        SDL_RenderSetVSync(renderer, 1);
    } else if (surfaceOf(window)->format->format == SurfaceCanvas::format) {
        SDL_DestroyRenderer(renderer);
        return nullptr;
    }
    return renderer;
}

std::unique_ptr<Canvas> canvasFor(SDL_Window& window, SDL_Renderer* renderer) {
    if (renderer) return std::make_unique<TextureCanvas>(*renderer);
    return std::make_unique<SurfaceCanvas>([&window] { return surfaceOf(window); });
}

}  // namespace

Window::Window(Mode mode, std::string font, Renderer::FaultHandler onFault)
    : window_(openWindow(mode)),
      target_(openRenderer(*window_)),
      canvas_(canvasFor(*window_, target_.get())),
      renderer_(*canvas_, std::move(font), std::move(onFault)) {}

void Window::show(stage::DisplayList strokes) {
    if (strokes == shown_) return;
    renderer_.draw(strokes);
    if (target_) {
        SDL_RenderPresent(target_.get());
    } else {
        SDL_UpdateWindowSurface(window_.get());
    }
    shown_ = std::move(strokes);
    ++framesDrawn_;
}

void Window::notice(const SDL_Event& event) {
    if (event.type == SDL_RENDER_DEVICE_RESET) renderer_.forgetSprites();
    const bool uncovered =
        event.type == SDL_WINDOWEVENT &&
        (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
    if (uncovered || event.type == SDL_RENDER_DEVICE_RESET) shown_.reset();
}

void Window::showHand(bool hand) {
    // Finding the hand in the desktop's theme takes a while, so the first frame does not wait for it.
    if (hand && !hand_) hand_.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
    SDL_Cursor* cursor = hand && hand_ ? hand_.get() : SDL_GetDefaultCursor();
    if (cursor != SDL_GetCursor()) SDL_SetCursor(cursor);
}

Size Window::size() const {
    Size size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

}  // namespace pellix::platform
