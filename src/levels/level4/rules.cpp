/*
 * Lists which item works at which hotspot in level 4, and the clip and frame to which it leads.
 * Hotspot 2 is set up in views.cpp and the others in panels.cpp, where a clip's rest often takes
 * the next item.
 */
#include "levels/level4/level4.hpp"

namespace pellix::levels::level4 {

using namespace engine;

std::vector<Rule> rules() {
    // The gated rules are those for items gathered in pieces, which wait for the whole set and
    // then go in one at a time, hence nextFrame. From its rest on 9, sixtube goes to 10 for the
    // first cork and rests on 11; the sixth ends on 21.
    return {
        // The microscope
        {.hotspot = 1,
         .item = hammer,
         .sends = {"breakbottle", 2},
         .blocks = true,
         .hidesHotspot = true,
         .advert = true},
        {.hotspot = 2,
         .item = eyepiece,
         .sends = {"lence", 2},
         .blocks = true,
         .hidesHotspot = true,
         .advert = true},

        // The centrifuge
        {.hotspot = 10,
         .item = nectar,
         .sends = {"sixtube", 2},
         .blocks = true,
         .hidesHotspot = true,
         .advert = true},
        {.hotspot = 11, .item = corks, .gate = allCorks, .sends = {"sixtube", nextFrame}, .blocks = true},
        {.hotspot = 12,
         .item = corkedTubes,
         .gate = allCorkedTubes,
         .sends = {"ratmachine", nextFrame},
         .blocks = true,
         .hidesHotspot = true},
        {.hotspot = 13, .item = windingKey, .sends = {"ratmachine", 14}, .blocks = true, .advert = true},

        // The blossom
        {.hotspot = 5,
         .item = feeders,
         .gate = allFeeders,
         .sends = {"longrod", nextFrame},
         .hidesHotspot = true},

        // The still
        {.hotspot = 3, .item = boiler, .sends = {"bigpot", 2}, .blocks = true, .hidesHotspot = true},
        {.hotspot = 4, .item = thermometer, .sends = {"bigpot", 4}, .blocks = true},
        {.hotspot = 6, .item = blossom, .sends = {"bigpot", 6}, .blocks = true},
        {.hotspot = 7, .item = stillHead, .sends = {"bigpot", 9}, .blocks = true},
        {.hotspot = 8, .item = weight, .sends = {"bigpot", 11}, .blocks = true},
        {.hotspot = 9, .item = plunger, .sends = {"bigpot", 13}, .blocks = true, .advert = true},
    };
}

}  // namespace pellix::levels::level4
