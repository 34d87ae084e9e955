#pragma once

#include "platform/canvas.hpp"

namespace pellix::platform {

/// Paints through an SDL renderer, which is the way to a GPU.
class TextureCanvas : public Canvas {
public:
    explicit TextureCanvas(SDL_Renderer& target) : target_(target) {}

    Size size() const override;
    bool enlarges() const override { return isAccelerated(target_); }
    Sprite spriteOf(Bitmap bitmap, SDL_Rect place) const override;
    void paint(const std::vector<Placement>& placements) override;

private:
    SDL_Renderer& target_;
};

}  // namespace pellix::platform
