/*
 * Makes each sprite a texture once, then draws a frame as clipped copies stretched to their
 * places. Placements are drawn in order over black, so later ones cover earlier ones.
 */
#include "platform/texture_canvas.hpp"

namespace pellix::platform {

Size TextureCanvas::size() const {
    Size size;
    SDL_GetRendererOutputSize(&target_, &size.width, &size.height);
    return size;
}

Sprite TextureCanvas::spriteOf(Bitmap bitmap, SDL_Rect place) const {
    const auto [width, height] = bitmap.size;
    Texture texture(
        made(SDL_CreateTexture(&target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height),
             "make a texture"));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    // SDL's blend mode expects colours not multiplied by alpha, hence the conversion. The last
    // argument is the bytes in a row.
    SDL_UpdateTexture(texture.get(), nullptr, straightPixels(std::move(bitmap)).data(), width * 4);
    return {.place = place, .texture = std::move(texture)};
}

void TextureCanvas::paint(const std::vector<Placement>& placements) {
    SDL_SetRenderDrawColor(&target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&target_);
    for (const auto& [sprite, place, aperture, alpha] : placements) {
        if (!SDL_HasIntersection(&place, &aperture)) continue;
        // The alpha stays with the texture, which several placements may share, so it is set
        // before each copy.
        SDL_SetTextureAlphaMod(sprite->texture.get(), alpha);
        SDL_RenderSetClipRect(&target_, &aperture);
        SDL_RenderCopy(&target_, sprite->texture.get(), nullptr, &place);
    }
    // The clip belongs to the renderer and would otherwise outlast this frame.
    SDL_RenderSetClipRect(&target_, nullptr);
}

}  // namespace pellix::platform
