#include "platform/renderer.hpp"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <thread>

namespace pellix::platform {
namespace {

using namespace stage;

/// Room for the overview, the last few close-ups and all that lies on them.
constexpr std::size_t cachedScreens = 6;
/// Enough to have a view's sprites ready by the time that its scenery is.
constexpr std::size_t mostExtraThreads = 3;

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

/// The first task is done on the calling thread.
template <class Task>
void runAll(std::vector<Task>& tasks) {
    if (tasks.empty()) return;
    std::atomic<std::size_t> next = 1;
    const auto work = [&] {
        for (std::size_t i = next++; i < tasks.size(); i = next++) tasks[i]();
    };
    std::vector<std::jthread> threads(std::min(tasks.size() - 1, mostExtraThreads));
    for (std::jthread& thread : threads) thread = std::jthread(work);
    tasks.front()();
    work();
}

/// Sprites that come and go leave holes in the heap, which stay resident. Filling them again takes time once
/// they are returned, so this is for a change of screen, not for each change of view.
void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace

Renderer::Renderer(Canvas& canvas, std::string font, FaultHandler onFault)
    : canvas_(canvas), font_(std::move(font)), onFault_(std::move(onFault)) {
#ifdef M_ARENA_MAX
    // Each decoding thread would keep a heap of its own, as large as the largest image that it ever had.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void Renderer::draw(const DisplayList& strokes) {
    fitOutput();
    auto sprites = spritesFor(strokes);
    std::vector<Placement> placements;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (!SDL_RectEmpty(&sprites[i]->place)) placements.push_back(place(strokes[i], *sprites[i]));
    }
    canvas_.paint(placements);
    const bool newScreen = std::ranges::find_first_of(sprites, drawn_) == sprites.end();
    drawn_ = std::move(sprites);
    if (newScreen) returnFreeMemory();
}

void Renderer::fitOutput() {
    const Size output = canvas_.size();
    if (output == output_) return;
    output_ = output;
    scale_ = {static_cast<float>(output.width) / stageRect.width,
              static_cast<float>(output.height) / stageRect.height};
    sprites_ = SpriteCache(cachedScreens * output.area());
}

std::vector<Renderer::SpritePointer> Renderer::spritesFor(const DisplayList& strokes) {
    std::vector<SpritePointer> sprites;
    std::map<SpriteCache::Key, std::future<Draft>> drafts;
    std::vector<std::packaged_task<Draft()>> decodings;
    for (const Stroke& stroke : strokes) {
        SpriteCache::Key key = keyOf(stroke);
        if (sprites.emplace_back(sprites_.find(key)) || drafts.contains(key)) continue;
        if (const auto* image = std::get_if<ImageStroke>(&stroke.what)) {
            drafts[key] = decodings.emplace_back([this, image] { return draft(*image); }).get_future();
        } else {
            // Deferred to this thread, since the font serves only one at a time.
            drafts[key] =
                std::async(std::launch::deferred, [&] { return draft(std::get<TextStroke>(stroke.what)); });
        }
    }
    runAll(decodings);

    std::map<SpriteCache::Key, SpritePointer> fresh;
    for (auto& [key, pending] : drafts) {
        Sprite sprite;
        try {
            Draft done = pending.get();
            sprite = canvas_.spriteOf(std::move(done.bitmap), done.place);
        } catch (const std::runtime_error& error) {
            // The empty sprite is kept too, so that this is tried and told once, not on every frame.
            const auto* image = std::get_if<SpriteCache::ImageKey>(&key);
            onFault_("cannot draw " + (image ? std::get<0>(*image)->name : "a text") + ": " + error.what());
        }
        fresh[key] = sprites_.add(key, std::move(sprite));
    }
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (!sprites[i]) sprites[i] = fresh.at(keyOf(strokes[i]));
    }
    return sprites;
}

SpriteCache::Key Renderer::keyOf(const Stroke& stroke) const {
    if (const auto* image = std::get_if<ImageStroke>(&stroke.what)) {
        return SpriteCache::ImageKey{image->image, sizeOf(*image), image->halo};
    }
    const auto& [text, style, anchor] = std::get<TextStroke>(stroke.what);
    return SpriteCache::TextKey{text, style.size, style.colour, style.align};
}

Size Renderer::sizeOf(const ImageStroke& stroke) const {
    return {covering(stroke.place.width * scale_.x), covering(stroke.place.height * scale_.y)};
}

Renderer::Draft Renderer::draft(const ImageStroke& stroke) const {
    const Size size = sizeOf(stroke);
    if (size.area() > sprites_.capacity()) throw std::runtime_error("it is stretched too far");
    Bitmap bitmap = decode(stroke.image->read(), size);
    // A GPU enlarges for nothing, but would darken the edges of anything transparent.
    const bool leftToGpu =
        canvasEnlarges_ && !stroke.halo && bitmap.opaque && size.area() > bitmap.size.area();
    if (!leftToGpu) bitmap = resized(std::move(bitmap), size);
    if (!stroke.halo) return {std::move(bitmap), {0, 0, size.width, size.height}};

    const Glow& glow = *stroke.halo;
    const Size radius{nearest(glow.blur * scale_.x / 2), nearest(glow.blur * scale_.y / 2)};
    Bitmap halo = haloOf(bitmap, radius, glow.quality, glow.strength);
    const auto [width, height] = halo.size;
    return {std::move(halo), {(size.width - width) / 2, (size.height - height) / 2, width, height}};
}

Renderer::Draft Renderer::draft(const TextStroke& stroke) {
    auto [bitmap, ascent] = font_.set(stroke.text, std::max(1, nearest(stroke.style.size * scale_.y)),
                                      stroke.style.colour, sprites_.capacity());
    const Size size{covering(static_cast<float>(bitmap.size.width) * scale_.x / scale_.y),
                    bitmap.size.height};
    const Align align = stroke.style.align;
    const int left = align == Align::left ? 0 : -size.width / (align == Align::centre ? 2 : 1);
    return {resized(std::move(bitmap), size), {left, -ascent, size.width, size.height}};
}

Placement Renderer::place(const Stroke& stroke, const Sprite& sprite) const {
    const SDL_Point at = toPixels(std::visit([](const auto& what) { return originOf(what); }, stroke.what));
    const SDL_Point from = toPixels({stroke.aperture.x, stroke.aperture.y});
    const SDL_Point to = toPixels({stroke.aperture.right(), stroke.aperture.bottom()});
    return {.sprite = &sprite,
            .place = {at.x + sprite.place.x, at.y + sprite.place.y, sprite.place.w, sprite.place.h},
            .aperture = {from.x, from.y, to.x - from.x, to.y - from.y},
            .alpha = static_cast<Uint8>(nearest(std::min(stroke.alpha, 1.F) * SDL_ALPHA_OPAQUE))};
}

SDL_Point Renderer::toPixels(Point point) const {
    return {nearest(point.x * scale_.x), nearest(point.y * scale_.y)};
}

}  // namespace pellix::platform
