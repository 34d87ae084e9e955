#include "engine/actions.hpp"
#include "levels/level3/level3.hpp"
#include "puzzles/puzzles.hpp"

namespace pellix::levels::level3 {

using namespace engine;

std::vector<View> views() {
    // The dials bear a leaf, a leaf, a star and a moon, whose values the mended sheet gives.
    const Action safeLock =
        puzzles::dials({.name = "puzzlec1",
                        .states = 10,
                        .targets = {3, 3, 5, 4},
                        .gate = {roundScrapFitted, wedgeScrapFitted, stripScrapFitted},
                        .report = {set(safeOpen), drop({sheet}, {"fr1"}), showView("s11")}});
    return {
        {.label = "bg1",
         .setUp = overviewLinks(
             {"s1", "s3", "s4", "s13", "s8", "s11", "s16", "s17", "s21", "s22", "s15", "s21", "s16", "s23"})},

        // On the bench: the still, the cask and the press
        {.label = "s16",
         .back = "bg1",
         .setUp = {offers(rag), offers(bowl), offers(cinnabar), takesItemAt(24)}},
        {.label = "s3", .back = "bg1", .setUp = takesItemAt(7)},
        {.label = "s4", .back = "bg1", .setUp = takesItemAt(8)},

        // Under it: the cupboards, the safe and its lock
        {.label = "s1", .back = "bg1"},
        {.label = "s13", .back = "bg1"},
        {.label = "s11", .back = "bg1", .setUp = linkUntil(safeOpen, "hita1", "s25")},
        {.label = "s25", .back = "s11", .setUp = safeLock},

        // The store shelves and their crate, the tiled cabinet, the dye tub and the furnace
        {.label = "s23", .back = "bg1", .setUp = {offers(wedgeScrap), offers(tongs), link("hitay", "s27")}},
        {.label = "s27", .back = "s23", .setUp = {offers(coil), offers(crateJug)}},
        {.label = "s17", .back = "bg1"},
        {.label = "s22", .back = "bg1", .setUp = offers(stick)},
        {.label = "s15", .back = "bg1", .setUp = takesItemAt(16)},

        // The print picker and its vessels
        {.label = "s8", .back = "bg1", .setUp = linkUntil(allPoured(), "hita2", "s9")},
        {.label = "s9", .back = "s8", .setUp = {takesItemAt(21), takesItemAt(22), takesItemAt(23)}},

        // The door and its reader
        {.label = "s21", .back = "bg1", .setUp = {offers(spoon), linkUntil(printAccepted, "hita3", "s20")}},
        {.label = "s20", .back = "s21", .setUp = takesItemAt(3)},
    };
}

}  // namespace pellix::levels::level3
