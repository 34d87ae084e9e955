#pragma once

#include "platform/sdl.hpp"

namespace pellix::bench {

/// The least that any SDL program does, which the game's figures are held against.
class BareWindow {
public:
    static constexpr int width = 1280;
    static constexpr int height = 720;

    SDL_Renderer* renderer() const { return renderer_.get(); }

    void show(SDL_Texture* texture) const {
        SDL_RenderCopy(renderer(), texture, nullptr, nullptr);
        SDL_RenderPresent(renderer());
    }

private:
    platform::Subsystem video_{SDL_INIT_VIDEO, "the display"};
    platform::Owned<SDL_Window, SDL_DestroyWindow> window_{
        platform::made(SDL_CreateWindow("Bare", 0, 0, width, height, 0), "open a window")};
    platform::Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_{
        platform::made(SDL_CreateRenderer(window_.get(), -1, 0), "draw in the window")};
};

}  // namespace pellix::bench
