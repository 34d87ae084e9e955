#pragma once

#include <vector>

#include "platform/bitmap.hpp"
#include "platform/sdl.hpp"

namespace pellix::platform {

/// A rectangle of a bitmap with something in it.
struct Patch {
    SDL_Rect rect{};
    bool opaque = false;
};

/// Something ready to be drawn, in the form that its canvas needs. It is empty for what could not be made.
struct Sprite {
    SDL_Rect place{};  ///< About the point that it is drawn at.
    Texture texture;
    Bitmap bitmap;
    std::vector<Patch> patches;
};

/// A sprite at its place in a frame.
struct Placement {
    const Sprite* sprite = nullptr;
    SDL_Rect place{};
    SDL_Rect aperture{};
    Uint8 alpha = SDL_ALPHA_OPAQUE;
};

/// What frames are painted on. All is in its own pixels.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual Size size() const = 0;
    /// Whether a bitmap may be smaller than its place.
    virtual bool enlarges() const = 0;
    virtual Sprite spriteOf(Bitmap bitmap, SDL_Rect place) const = 0;
    /// Paints the placements, bottom first, on black.
    virtual void paint(const std::vector<Placement>& placements) = 0;
};

}  // namespace pellix::platform
