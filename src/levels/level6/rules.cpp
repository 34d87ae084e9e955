/*
 * Maps each item of level 6 to its hotspot and to the device frame that it starts. Order comes
 * from the devices, not from this table: hotspot 6 is opened by frame 2 of mike, which the
 * eyepiece reaches, so the slide can't go in first.
 */
#include "levels/level6/level6.hpp"

namespace pellix::levels::level6 {

std::vector<engine::Rule> rules() {
    return {
        {.hotspot = 1, .item = corkscrew, .sends = {"obj2", 2}},
        {.hotspot = 2, .item = forceps, .sends = {"obj2", 5}, .advert = true},
        {.hotspot = 3,
         .item = crustedCog,
         .sends = {"acid", 2},
         .blocks = true,
         .hidesHotspot = true,
         .advert = true},
        {.hotspot = 4,
         .item = cog,
         .sends = {"works.teb", 2},
         .blocks = true,
         .hidesHotspot = true,
         .advert = true},
        {.hotspot = 5, .item = eyepiece, .sends = {"mike", 2}, .hidesHotspot = true},
        {.hotspot = 6, .item = slide, .sends = {"mike", 3}, .blocks = true, .advert = true},
        {.hotspot = 7, .item = key, .sends = {"lock1", 2}, .blocks = true, .hidesHotspot = true},
        {.hotspot = 8, .item = shrimps, .sends = {"bott", 2}, .hidesHotspot = true, .advert = true},
    };
}

}  // namespace pellix::levels::level6
