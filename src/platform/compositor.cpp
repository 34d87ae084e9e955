/*
 * Divides bitmaps into opaque and translucent patches and uses them to draw a frame with little
 * blending. compose goes over the placements twice: from the top down to work out which parts of
 * each still show, then from the bottom up to draw them. The regions it builds must stay free of
 * overlaps, or translucent pixels would be blended twice.
 */
#include "platform/compositor.hpp"

#include <algorithm>

namespace pellix::platform {
namespace {

/// Rectangles that do not overlap.
using Region = std::vector<SDL_Rect>;

constexpr int tileSize = 8;
/// Cutting around anything smaller costs more than it saves.
constexpr int smallestOccluder = 150 * 150;

enum class Cover { none, some, all };

// The AND of the pixels keeps all alpha bits only if every pixel has alpha 255, and the OR has no
// alpha bits only if every pixel is clear, so one pass tells the three cases apart. The tile must
// lie within the bitmap.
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
    // Patches of the present row cannot match, as their bottom edge lies below this one's top.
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

SDL_Rect shared(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

// Replaces each rectangle that the hole touches by up to four strips around the cut: above and
// below at full width, left and right at the height of the cut. Taking 40x50 at (20, 30) out of
// 100x100 at (0, 0) leaves 100x30, 20x50, 40x50 and 100x20, which do not overlap.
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

void paint(SDL_Renderer& target, const Placement& placement, const Region& region, SDL_BlendMode mode) {
    if (region.empty()) return;
    SDL_Texture* texture = mode == SDL_BLENDMODE_NONE ? placement.opaqueTexture : placement.texture;
    SDL_SetTextureBlendMode(texture, mode);
    SDL_SetTextureAlphaMod(texture, placement.alpha);
    for (const SDL_Rect& rect : region) {
        // The clip selects the part while the whole texture is still mapped to its place, so all
        // parts are scaled alike.
        SDL_RenderSetClipRect(&target, &rect);
        SDL_RenderCopy(&target, texture, nullptr, &placement.place);
    }
}

}  // namespace

std::vector<Patch> patchesOf(const Bitmap& bitmap) {
    const SDL_Rect whole{0, 0, bitmap.size.width, bitmap.size.height};
    std::vector<Patch> patches;
    for (int y = 0; y < whole.h; y += tileSize) {
        const auto coverAt = [&](int x) {
            return coverOf(bitmap, shared(whole, {x, y, tileSize, tileSize}));
        };
        for (int left = 0, right = 0; left < whole.w; left = right) {
            const Cover cover = coverAt(left);
            // A run may pass the right edge: at a width of 20 the last tile starts at 16 and right
            // ends at 24, which the intersection below cuts to 20.
            for (right = left + tileSize; right < whole.w && coverAt(right) == cover;) right += tileSize;
            if (cover == Cover::none) continue;
            addPatch(patches, {shared(whole, {left, y, right - left, tileSize}), cover == Cover::all});
        }
    }
    return patches;
}

void compose(SDL_Renderer& target, SDL_Rect screen, const std::vector<Placement>& placements) {
    std::vector<Region> copied(placements.size());
    std::vector<Region> blended(placements.size());
    Region uncovered{screen};
    for (std::size_t i = placements.size(); i-- > 0;) {
        const Placement& placement = placements[i];
        for (const auto& [rect, opaque] : placement.patches) {
            const SDL_Rect shown = shared(
                {rect.x + placement.place.x, rect.y + placement.place.y, rect.w, rect.h}, placement.aperture);
            const bool solid = opaque && placement.alpha == SDL_ALPHA_OPAQUE;
            for (const SDL_Rect& gap : uncovered) {
                if (SDL_HasIntersection(&gap, &shown))
                    (solid ? copied : blended)[i].push_back(shared(gap, shown));
            }
            // A smaller solid patch stays in uncovered, so whatever lies below it is drawn first
            // and then painted over.
            if (solid && shown.w * shown.h >= smallestOccluder) uncovered = without(uncovered, shown);
        }
    }

    SDL_SetRenderDrawColor(&target, 0, 0, 0, SDL_ALPHA_OPAQUE);
    // Black is needed only here, as solid copies cover all that was cut out of the screen.
    for (const SDL_Rect& rect : uncovered) SDL_RenderFillRect(&target, &rect);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        paint(target, placements[i], copied[i], SDL_BLENDMODE_NONE);
        paint(target, placements[i], blended[i], SDL_BLENDMODE_BLEND);
    }
    SDL_RenderSetClipRect(&target, nullptr);
}

}  // namespace pellix::platform
