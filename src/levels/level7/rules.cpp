/*
 * Pairs the items of level 7 with hotspots and device frames; the prism and the hammer act on
 * panel devices, the others on the room's. The rat is served twice: cheese sends her to 2, and the
 * wheel's hotspot opens at frame 6, restored once the key is taken.
 */
#include "levels/level7/level7.hpp"

namespace pellix::levels::level7 {

std::vector<engine::Rule> rules() {
    return {
        {.hotspot = 1, .item = cheese, .sends = {"rat", 2}, .blocks = true, .hidesHotspot = true},
        {.hotspot = 2, .item = wheel, .sends = {"rat", 7}, .blocks = true, .advert = true},
        {.hotspot = 3, .item = key, .sends = {"mike", 2}, .hidesHotspot = true, .advert = true},
        {.hotspot = 4, .item = crank, .sends = {"sw", 2}, .hidesHotspot = true, .advert = true},
        {.hotspot = 5, .item = prism, .sends = {"obj5", 2}, .blocks = true},
        {.hotspot = 6, .item = hammer, .sends = {"obj9", 2}, .blocks = true},
        {.hotspot = 7, .item = moon, .sends = {"lock.door", 2}, .blocks = true, .hidesHotspot = true},
        {.hotspot = 8, .item = sun, .sends = {"lock.door", 7}, .blocks = true, .advert = true},
        {.hotspot = 9, .item = bulb, .sends = {"nup", 3}, .advert = true},
    };
}

}  // namespace pellix::levels::level7
