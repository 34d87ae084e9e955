/*
 * Lists which item works at which hotspot in level 3, and to which clip and frame its use leads.
 * Each hotspot number from 1 to 25 stands in one rule, and views.cpp names some of the same
 * numbers in takesItemAt, such as 7 in view s3, so a number changed here must change there too.
 * Where several rules name one clip, each leads to a later frame than the one before, and together
 * they carry that clip through its stages.
 */
#include "engine/actions.hpp"
#include "levels/level3/level3.hpp"

namespace pellix::levels::level3 {

using namespace engine;

std::vector<Rule> rules() {
    // Fields left out keep their defaults, and those given must stand in the order in which Rule
    // declares them, or the initialiser does not compile. For bowlmix, hotspots 9 to 13 lead in
    // turn to frames 2, 9, 12, 15 and 18. Either jug will do at hotspots 13 and 25, so neither
    // place depends on which one was used at the other. The torch's rule is the one with a gate,
    // and needs fanRunning.
    return {
        // Yellow
        {.hotspot = 7, .item = pearFlask, .sends = {"shsolu", 2}, .hidesHotspot = true, .advert = true},
        {.hotspot = 8, .item = cup, .sends = {"akesolu", 2}, .hidesHotspot = true},
        {.hotspot = 1, .item = limeJuice, .sends = {"hsbottle", 2}, .hidesHotspot = true},
        {.hotspot = 9, .item = pigment, .sends = {"bowlmix", 2}, .blocks = true, .hidesHotspot = true},
        {.hotspot = 10, .item = greenMordant, .sends = {"bowlmix", 9}, .blocks = true, .advert = true},
        {.hotspot = 11, .item = violetMordant, .sends = {"bowlmix", 12}, .blocks = true},
        {.hotspot = 12, .item = spoon, .sends = {"bowlmix", 15}, .blocks = true},
        {.hotspot = 13, .item = cupboardJug, .orItem = crateJug, .sends = {"bowlmix", 18}, .blocks = true},

        // Red
        {.hotspot = 4, .item = roundScrap, .sends = {"equations.z1", 2}, .hidesHotspot = true},
        {.hotspot = 5, .item = wedgeScrap, .sends = {"equations.z2", 2}, .hidesHotspot = true},
        {.hotspot = 6, .item = stripScrap, .sends = {"equations.z3", 2}, .hidesHotspot = true},
        {.hotspot = 2,
         .item = rag,
         .sends = {"stick", 2},
         .blocks = true,
         .hidesHotspot = true,
         .advert = true},
        {.hotspot = 14, .item = oilCan, .sends = {"oilstick", 2}, .hidesHotspot = true, .advert = true},
        {.hotspot = 15, .item = litMatch, .sends = {"oilstick", 8}, .blocks = true},
        // The running fan goes into its clip as the torch goes into the hearth.
        {.hotspot = 16,
         .item = litTorch,
         .gate = fanRunning,
         .sends = {"mechanism", 2},
         .hidesHotspot = true,
         .then = drop({fan}, {"fr2"})},
        {.hotspot = 17, .item = cinnabar, .sends = {"mechanism", 6}, .blocks = true},
        {.hotspot = 18, .item = tongs, .sends = {"mechanism", 9}, .blocks = true},

        // Pink
        {.hotspot = 24, .item = coil, .sends = {"pinkmech", 2}, .blocks = true, .hidesHotspot = true},
        {.hotspot = 25,
         .item = crateJug,
         .orItem = cupboardJug,
         .sends = {"pinkmech", 4},
         .blocks = true,
         .advert = true},

        // The fingerprint
        {.hotspot = 21, .item = redDye, .sends = {"red.z1", 2}, .blocks = true, .hidesHotspot = true},
        {.hotspot = 22,
         .item = yellowDye,
         .sends = {"yellow.z2", 2},
         .blocks = true,
         .hidesHotspot = true,
         .advert = true},
        {.hotspot = 23, .item = pinkDye, .sends = {"pink.z3", 2}, .blocks = true, .hidesHotspot = true},
        {.hotspot = 19, .item = brush, .sends = {"printswipe", 2}, .blocks = true, .hidesHotspot = true},
        {.hotspot = 20, .item = tape, .sends = {"printswipe", 6}, .blocks = true},
        {.hotspot = 3,
         .item = liftedPrint,
         .sends = {"evadeway", 2},
         .blocks = true,
         .hidesHotspot = true,
         .advert = true},
    };
}

}  // namespace pellix::levels::level3
