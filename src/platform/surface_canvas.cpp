/*
 * Composes a frame on a software surface in two passes. The first goes from front to back,
 * clipping each sprite's patches to the region still uncovered and cutting large solid patches out
 * of that region. The second clears what is left of the region, then copies or blends the recorded
 * parts from back to front. The patches themselves are worked out once, when a sprite is made, by
 * sorting its tiles by their alpha.
 */
#include "platform/surface_canvas.hpp"

#include <algorithm>

#include "platform/blend.hpp"

namespace pellix::platform {
namespace {

/// Rectangles that do not overlap.
using Region = std::vector<SDL_Rect>;

constexpr int tileSize = 8;
/// Cutting around anything smaller costs more than it saves.
constexpr int smallestOccluder = 150 * 150;

enum class Cover { none, some, all };

// Only the alpha bits decide. Alphas of 255 and 0 in one tile leave 0 in `inAll` and 255 in
// `inAny`, which gives `some`; so does a uniform 254.
Cover coverOf(const Bitmap& bitmap, const SDL_Rect& tile) {
    constexpr std::uint32_t alphaMask = 0xFF000000;
    std::uint32_t inAny = 0;
    std::uint32_t inAll = alphaMask;
    for (std::ptrdiff_t y = tile.y; y < tile.y + tile.h; ++y) {
        for (const std::uint32_t pixel :
             std::span(bitmap.pixels).subspan(y * bitmap.size.width + tile.x, tile.w)) {
            inAny |= pixel;
            inAll &= pixel;
        }
    }
    if (inAll == alphaMask) return Cover::all;
    return (inAny & alphaMask) != 0 ? Cover::some : Cover::none;
}

/// Lengthens the patch just above it instead, where that is of the same width and kind.
void addPatch(std::vector<Patch>& patches, const Patch& patch) {
    const SDL_Rect& rect = patch.rect;
    // Searches from the newest patch, as those of the row above were added lately. Rows at y 0 and
    // 8, each 8 high, become one patch 16 high.
    const auto above = std::find_if(patches.rbegin(), patches.rend(), [&](const Patch& other) {
        return other.opaque == patch.opaque && other.rect.x == rect.x && other.rect.w == rect.w &&
               other.rect.y + other.rect.h == rect.y;
    });
    if (above == patches.rend()) {
        patches.push_back(patch);
    } else {
        above->rect.h += rect.h;
    }
}

// Rectangles that do not meet give one of zero size, never a negative one, so callers may test the
// width alone.
SDL_Rect shared(const SDL_Rect& a, const SDL_Rect& b) {
    const int left = std::max(a.x, b.x);
    const int top = std::max(a.y, b.y);
    const SDL_Rect both{left, top, std::min(a.x + a.w, b.x + b.w) - left,
                        std::min(a.y + a.h, b.y + b.h) - top};
    return SDL_RectEmpty(&both) ? SDL_Rect{} : both;
}

// Splits each rectangle that the hole touches into at most four: full-width strips above and
// below, and the sides between them. A hole 40 by 50 at (20, 30) in a 100 by 100 rectangle leaves
// 100 by 30 above, 20 by 50 left, 40 by 50 right and 100 by 20 below.
Region without(const Region& region, const SDL_Rect& hole) {
    Region result;
    for (const SDL_Rect& rect : region) {
        const SDL_Rect cut = shared(rect, hole);
        if (SDL_RectEmpty(&cut)) {
            result.push_back(rect);
            continue;
        }
        const int right = cut.x + cut.w;
        const int bottom = cut.y + cut.h;
        for (const SDL_Rect& side : {SDL_Rect{rect.x, rect.y, rect.w, cut.y - rect.y},
                                     SDL_Rect{rect.x, cut.y, cut.x - rect.x, cut.h},
                                     SDL_Rect{right, cut.y, rect.x + rect.w - right, cut.h},
                                     SDL_Rect{rect.x, bottom, rect.w, rect.y + rect.h - bottom}}) {
            if (!SDL_RectEmpty(&side)) result.push_back(side);
        }
    }
    return result;
}

std::vector<Patch> patchesOf(const Bitmap& bitmap) {
    const SDL_Rect whole{0, 0, bitmap.size.width, bitmap.size.height};
    if (bitmap.opaque) return {{whole, true}};
    std::vector<Patch> patches;
    for (int y = 0; y < whole.h; y += tileSize) {
        const auto coverAt = [&](int x) {
            return coverOf(bitmap, shared(whole, {x, y, tileSize, tileSize}));
        };
        for (int left = 0, right = 0; left < whole.w; left = right) {
            const Cover cover = coverAt(left);
            // Joins neighbouring tiles of equal cover into one run. `right` may pass the edge, as
            // 24 does in a bitmap 20 wide; clipping to `whole` trims the patch.
            for (right = left + tileSize; right < whole.w && coverAt(right) == cover;) right += tileSize;
            if (cover == Cover::none) continue;
            addPatch(patches, {shared(whole, {left, y, right - left, tileSize}), cover == Cover::all});
        }
    }
    return patches;
}

/// `part` is in the surface's pixels, and lies within both it and the placement.
void paintPart(SDL_Surface& surface, const Placement& placement, const Patch& part) {
    const Bitmap& bitmap = placement.sprite->bitmap;
    const SDL_Rect& rect = part.rect;
    for (std::ptrdiff_t y = rect.y; y < rect.y + rect.h; ++y) {
        const auto row =
            std::span(bitmap.pixels)
                .subspan((y - placement.place.y) * bitmap.size.width + rect.x - placement.place.x, rect.w);
        // The pitch is in bytes and may exceed the row's width, so it is divided by the 4 bytes of
        // a pixel.
        std::uint32_t* under = static_cast<std::uint32_t*>(surface.pixels) + y * surface.pitch / 4 + rect.x;
        // Such a part also has full placement alpha, so a plain copy loses nothing.
        if (part.opaque) {
            std::copy(row.begin(), row.end(), under);
        } else {
            blend(row, placement.alpha, under);
        }
    }
}

}  // namespace

Size SurfaceCanvas::size() const {
    const SDL_Surface* surface = surface_();
    return {surface->w, surface->h};
}

Sprite SurfaceCanvas::spriteOf(Bitmap bitmap, SDL_Rect place) const {
    // Must come before the bitmap is moved from.
    auto patches = patchesOf(bitmap);
    return {.place = place, .bitmap = std::move(bitmap), .patches = std::move(patches)};
}

void SurfaceCanvas::paint(const std::vector<Placement>& placements) {
    SDL_Surface& surface = *surface_();
    std::vector<std::vector<Patch>> seen(placements.size());
    Region uncovered{{0, 0, surface.w, surface.h}};
    // The last placement lies on top, so it is visited first.
    for (std::size_t i = placements.size(); i-- > 0;) {
        const auto& [sprite, place, aperture, alpha] = placements[i];
        for (const auto& [rect, opaque] : sprite->patches) {
            const SDL_Rect shown = shared({rect.x + place.x, rect.y + place.y, rect.w, rect.h}, aperture);
            // A faded sprite lets what is beneath show through, so even its opaque patches must be
            // blended and hide nothing.
            const bool solid = opaque && alpha == SDL_ALPHA_OPAQUE;
            for (const SDL_Rect& gap : uncovered) {
                if (const SDL_Rect part = shared(gap, shown); part.w > 0) seen[i].push_back({part, solid});
            }
            // Cut only after the patch's own parts are recorded, or it would hide itself. Smaller
            // solid patches stay in the region; what lies under them is painted and then
            // overwritten.
            if (solid && shown.w * shown.h >= smallestOccluder) uncovered = without(uncovered, shown);
        }
    }

    // No large solid patch covers these, so the last frame's pixels would show through or be
    // blended again.
    for (const SDL_Rect& rect : uncovered) SDL_FillRect(&surface, &rect, 0);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        for (const Patch& part : seen[i]) paintPart(surface, placements[i], part);
    }
}

}  // namespace pellix::platform
