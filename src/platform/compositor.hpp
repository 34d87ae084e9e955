#pragma once

#include <vector>

#include "platform/sdl.hpp"

namespace pellix::platform {

/// A texture at its place in a frame. All is in the pixels of the output.
struct Placement {
    SDL_Texture* texture = nullptr;
    SDL_Rect place{};
    SDL_Rect core{};  ///< A part of `place` where the texture is wholly opaque.
    SDL_Rect aperture{};
    Uint8 alpha = SDL_ALPHA_OPAQUE;
};

/// Draws the placements, bottom first, on black. With `sparePixels`, which pays only without a GPU, what is
/// opaque is copied rather than blended and what lies under it is left out.
void compose(SDL_Renderer& target, SDL_Rect screen, const std::vector<Placement>& placements,
             bool sparePixels);

}  // namespace pellix::platform
