#include "platform/compositor.hpp"

namespace pellix::platform {
namespace {

/// Rectangles that do not overlap.
using Region = std::vector<SDL_Rect>;

/// Cutting around anything smaller costs more than it saves.
constexpr int smallestCore = 48 * 48;
constexpr int smallestOccluder = 150 * 150;

SDL_Rect shared(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both;
    return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

Region within(const Region& region, const SDL_Rect& bounds) {
    Region result;
    for (const SDL_Rect& rect : region) {
        if (SDL_HasIntersection(&rect, &bounds)) result.push_back(shared(rect, bounds));
    }
    return result;
}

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
    for (const SDL_Rect& rect : region) {
        SDL_SetTextureBlendMode(placement.texture, mode);
        SDL_SetTextureAlphaMod(placement.texture, placement.alpha);
        SDL_RenderSetClipRect(&target, &rect);
        SDL_RenderCopy(&target, placement.texture, nullptr, &placement.place);
    }
}

}  // namespace

void compose(SDL_Renderer& target, SDL_Rect screen, const std::vector<Placement>& placements,
             bool sparePixels) {
    std::vector<Region> copied(placements.size());
    std::vector<Region> blended(placements.size());
    Region uncovered{screen};
    for (std::size_t i = placements.size(); i-- > 0;) {
        const Placement& placement = placements[i];
        const Region seen = within(uncovered, shared(placement.place, placement.aperture));
        SDL_Rect core = shared(placement.core, placement.aperture);
        if (!sparePixels || placement.alpha != SDL_ALPHA_OPAQUE || core.w * core.h < smallestCore) core = {};
        copied[i] = within(seen, core);
        blended[i] = without(seen, core);
        if (core.w * core.h >= smallestOccluder) uncovered = without(uncovered, core);
    }

    SDL_SetRenderDrawColor(&target, 0, 0, 0, SDL_ALPHA_OPAQUE);
    for (const SDL_Rect& rect : uncovered) SDL_RenderFillRect(&target, &rect);
    for (std::size_t i = 0; i < placements.size(); ++i) {
        paint(target, placements[i], copied[i], SDL_BLENDMODE_NONE);
        paint(target, placements[i], blended[i], SDL_BLENDMODE_BLEND);
    }
    SDL_RenderSetClipRect(&target, nullptr);
}

}  // namespace pellix::platform
