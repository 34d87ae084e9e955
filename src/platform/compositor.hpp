#pragma once

#include <span>
#include <vector>

#include "platform/bitmap.hpp"
#include "platform/sdl.hpp"

namespace pellix::platform {

/// A rectangle of a texture with something in it. Without a GPU, blending costs ten times what copying does,
/// so it pays to know where a texture needs which, and where neither.
struct Patch {
    SDL_Rect rect{};
    bool opaque = false;
};

std::vector<Patch> patchesOf(const Bitmap& bitmap);

/// A texture at its place in a frame. All is in the pixels of the output.
struct Placement {
    SDL_Texture* texture = nullptr;
    SDL_Texture* opaqueTexture = nullptr;  ///< What opaque patches are copied from.
    std::span<const Patch> patches;        ///< From the corner of `place`.
    SDL_Rect place{};
    SDL_Rect aperture{};
    Uint8 alpha = SDL_ALPHA_OPAQUE;
};

/// Draws the placements, bottom first, on black, leaving out what lies under a large opaque patch.
void compose(SDL_Renderer& target, SDL_Rect screen, const std::vector<Placement>& placements);

}  // namespace pellix::platform
