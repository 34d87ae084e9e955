#pragma once

#include <functional>

#include "platform/canvas.hpp"

namespace pellix::platform {

/// Paints without a GPU, straight into a surface. It copies what is opaque, blends only the rest, and leaves
/// out what is clear or lies under a large opaque patch.
class SurfaceCanvas : public Canvas {
public:
    static constexpr Uint32 format = SDL_PIXELFORMAT_RGB888;

    /// The surface is asked for each time, since a window's is replaced when it changes size.
    explicit SurfaceCanvas(std::function<SDL_Surface*()> surface) : surface_(std::move(surface)) {}

    Size size() const override;
    bool enlarges() const override { return false; }
    Sprite spriteOf(Bitmap bitmap, SDL_Rect place) const override;
    void paint(const std::vector<Placement>& placements) override;

private:
    std::function<SDL_Surface*()> surface_;
};

}  // namespace pellix::platform
