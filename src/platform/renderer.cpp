#include "platform/renderer.hpp"

#include <cmath>

namespace pellix::platform {
namespace {

using namespace stage;

/// Room for the overview, the last few close-ups and all that lies on them.
constexpr std::size_t cachedScreens = 8;

int nearest(float value) {
    return static_cast<int>(std::floor(value + 0.5F));
}

/// Rounds up, so that no gap opens between images that touch on the stage.
int covering(float length) {
    constexpr float slack = 0.02F;
    return std::max(1, static_cast<int>(std::ceil(length - slack)));
}

Point originOf(const ImageStroke& stroke) {
    return {stroke.place.x, stroke.place.y};
}

Point originOf(const TextStroke& stroke) {
    return stroke.anchor;
}

}  // namespace

Renderer::Renderer(SDL_Renderer& target, std::string font, FaultHandler onFault)
    : target_(target), font_(std::move(font)), onFault_(std::move(onFault)) {}

void Renderer::draw(const DisplayList& strokes) {
    fitOutput();
    SDL_SetRenderDrawColor(&target_, 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(&target_);
    for (const Stroke& stroke : strokes) draw(stroke);
    SDL_RenderSetClipRect(&target_, nullptr);
}

void Renderer::fitOutput() {
    Size output;
    SDL_GetRendererOutputSize(&target_, &output.width, &output.height);
    if (output == output_) return;
    output_ = output;
    scale_ = {static_cast<float>(output.width) / stageRect.width,
              static_cast<float>(output.height) / stageRect.height};
    sprites_ = SpriteCache(cachedScreens * output.area());
}

void Renderer::draw(const Stroke& stroke) {
    const Sprite& sprite =
        std::visit([&](const auto& what) -> const Sprite& { return spriteFor(what); }, stroke.what);
    const SDL_Point from = toPixels({stroke.aperture.x, stroke.aperture.y});
    const SDL_Point to = toPixels({stroke.aperture.right(), stroke.aperture.bottom()});
    const SDL_Rect aperture{from.x, from.y, to.x - from.x, to.y - from.y};
    if (!sprite.texture || SDL_RectEmpty(&aperture)) return;

    const SDL_Point at = toPixels(std::visit([](const auto& what) { return originOf(what); }, stroke.what));
    const SDL_Rect place{at.x + sprite.place.x, at.y + sprite.place.y, sprite.place.w, sprite.place.h};
    const auto alpha = static_cast<Uint8>(nearest(std::min(stroke.alpha, 1.F) * SDL_ALPHA_OPAQUE));
    const bool solid = sprite.opaque && alpha == SDL_ALPHA_OPAQUE;
    SDL_SetTextureBlendMode(sprite.texture.get(), solid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureAlphaMod(sprite.texture.get(), alpha);
    SDL_RenderSetClipRect(&target_, &aperture);
    SDL_RenderCopy(&target_, sprite.texture.get(), nullptr, &place);
}

const Sprite& Renderer::spriteFor(const ImageStroke& stroke) {
    const Size size{covering(stroke.place.width * scale_.x), covering(stroke.place.height * scale_.y)};
    return cached(SpriteCache::ImageKey{stroke.image, size, stroke.halo}, stroke.image->name, [&] {
        if (size.area() > sprites_.capacity()) throw std::runtime_error("it is stretched too far");
        return stroke.halo ? makeHalo(*stroke.image, size, *stroke.halo) : makeImage(*stroke.image, size);
    });
}

const Sprite& Renderer::spriteFor(const TextStroke& stroke) {
    return cached(
        SpriteCache::TextKey{stroke.text, stroke.style.size, stroke.style.colour, stroke.style.align},
        "a text", [&] { return makeText(stroke); });
}

const Sprite& Renderer::cached(SpriteCache::Key key, const std::string& name,
                               const std::function<Sprite()>& make) {
    if (const Sprite* known = sprites_.find(key)) return *known;
    Sprite sprite;
    try {
        sprite = make();
    } catch (const std::runtime_error& error) {
        // The empty sprite is kept too, so that this is tried and told once, not on every frame.
        onFault_("cannot draw " + name + ": " + error.what());
    }
    return sprites_.add(std::move(key), std::move(sprite));
}

Sprite Renderer::makeImage(const Image& image, Size size) const {
    Bitmap bitmap = decode(image.read());
    // A GPU enlarges for nothing, but would darken the edges of anything transparent.
    const bool leftToGpu = accelerated_ && bitmap.opaque && size.area() > bitmap.size.area();
    return upload(leftToGpu ? std::move(bitmap) : resized(std::move(bitmap), size),
                  {0, 0, size.width, size.height});
}

Sprite Renderer::makeHalo(const Image& image, Size size, const Glow& glow) const {
    const Size radius{nearest(glow.blur * scale_.x / 2), nearest(glow.blur * scale_.y / 2)};
    Bitmap halo = haloOf(resized(decode(image.read()), size), radius, glow.quality, glow.strength);
    const auto [width, height] = halo.size;
    return upload(std::move(halo), {(size.width - width) / 2, (size.height - height) / 2, width, height});
}

Sprite Renderer::makeText(const TextStroke& stroke) {
    auto [bitmap, ascent] = font_.set(stroke.text, std::max(1, nearest(stroke.style.size * scale_.y)),
                                      stroke.style.colour, sprites_.capacity());
    const Size size{covering(static_cast<float>(bitmap.size.width) * scale_.x / scale_.y),
                    bitmap.size.height};
    const Align align = stroke.style.align;
    const int left = align == Align::left ? 0 : -size.width / (align == Align::centre ? 2 : 1);
    return upload(resized(std::move(bitmap), size), {left, -ascent, size.width, size.height});
}

Sprite Renderer::upload(Bitmap bitmap, SDL_Rect place) const {
    const auto [width, height] = bitmap.size;
    Sprite sprite{.place = place, .opaque = bitmap.opaque};
    // Without a GPU a streaming texture is plain pixels, where a static one would be run-length coded.
    sprite.texture.reset(
        made(SDL_CreateTexture(&target_, sprite.opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888,
                               accelerated_ ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_STREAMING, width,
                               height),
             "make a texture"));
    SDL_SetTextureScaleMode(sprite.texture.get(), SDL_ScaleModeLinear);
    SDL_UpdateTexture(sprite.texture.get(), nullptr, straightPixels(std::move(bitmap)).data(), width * 4);
    return sprite;
}

SDL_Point Renderer::toPixels(Point point) const {
    return {nearest(point.x * scale_.x), nearest(point.y * scale_.y)};
}

}  // namespace pellix::platform
