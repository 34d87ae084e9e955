#include "engine/actions.hpp"
#include "levels/level7/level7.hpp"
#include "puzzles/puzzles.hpp"

namespace pellix::levels::level7 {

using namespace engine;
using namespace puzzles;

namespace {

Action overview() {
    return {overviewLinks({"zoom1", "zoom2", "zoom6", "zoom4", "zoom11", "zoom9", "zoom15", "zoom18"}),
            when(ratFed, unless(keyTaken, offers(key)))};
}

/// For a view that sees the wall cabinet from afar.
Action jumbleMosaic() {
    return when(shutterRaised, unless(mosaicWhole, dealTiles("vial3", mosaicTiles)));
}

Action sightLock() {
    return dials({.name = "vial1",
                  .style = sDialsAtOnce,
                  .states = 4,
                  .targets = {3, 4, 2, 1},
                  .gate = skySeen,
                  .report = {set(sightLockOpen), showView("zoom6")}});
}

Action planetLock() {
    return dials({.name = "vial2",
                  .style = sDialsAtOnce,
                  .states = 10,
                  .targets = {5, 3, 4, 2},
                  .gate = moonsShown,
                  .report = {set(planetLockOpen), showView("zoom6")}});
}

Action markLock() {
    return dials(
        {.name = "vial5",
         .style = sDials,
         .states = 3,
         .targets = {2, 3, 1},
         .gate = spectrumCast,
         .report = {set(markLockOpen), drop({spectroscope}, spectroscopeSpent), showView("zoom15")}});
}

/// Whoever comes with the chart unrolled has all that it takes, and leaves by the lever.
Action starLock() {
    return {when({lampLit, chartUnrolled}, unless({leverPulled, starsNumbered}, hide("back_btn"))),
            dials({.name = "vial6",
                   .style = sDialsAtOnce,
                   .states = 13,
                   .targets = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
                   .gate = chartUnrolled,
                   .report = set(starsNumbered)})};
}

}  // namespace

std::vector<View> views() {
    return {
        {.label = "bg1", .setUp = {overview(), jumbleMosaic()}},
        // The desk
        {.label = "zoom1", .back = "bg1", .setUp = offers(cheese)},
        // The rat's table, the eyepiece above it, and the sky through the telescope
        {.label = "zoom2", .back = "bg1", .setUp = takesItemAt(1)},
        {.label = "zoom3", .back = "bg1"},
        {.label = "zoom5", .back = "bg1", .setUp = set(skySeen)},
        // The sideboard: the glass case, the cupboards, and their two locks
        {.label = "zoom4", .back = "bg1", .setUp = takesItemAt(3)},
        {.label = "zoom6",
         .back = "bg1",
         .setUp = {linkUntil(sightLockOpen, "ccc1", "zoom7"), linkUntil(planetLockOpen, "ccc2", "zoom8")}},
        {.label = "zoom7", .back = "zoom6", .setUp = sightLock()},
        {.label = "zoom8", .back = "zoom6", .setUp = planetLock()},
        // The wall cabinet
        {.label = "zoom9", .back = "bg1", .setUp = takesItemAt(4)},
        // The orrery
        {.label = "zoom11", .back = "bg1"},
        // The safe, and the locks of its outer and inner doors
        {.label = "zoom15", .back = "bg1", .setUp = linkUntil(markLockOpen, "clr", "zoom16")},
        {.label = "zoom16", .back = "bg1", .setUp = markLock()},
        {.label = "zoom17", .back = "bg1", .setUp = starLock()},
        // The door, and its dial
        {.label = "zoom18", .back = "bg1", .setUp = {link("ccp", "zoom19"), jumbleMosaic()}},
        {.label = "zoom19", .back = "bg1", .setUp = takesItemAt(7)},
    };
}

}  // namespace pellix::levels::level7
