/*
 * Lays out the views of level 6, with the overview bg1 at the root, and builds the four dial locks
 * that some of them hold. A closed lock is reached through a linkUntil in its parent view, which
 * stops leading there once the lock's flag is set. Each lock is gated by a clue flag, and its
 * report sets the solved flag before showing the parent view, whose links and devices depend on
 * that flag.
 */
#include "engine/actions.hpp"
#include "levels/level6/level6.hpp"
#include "puzzles/puzzles.hpp"

namespace pellix::levels::level6 {

using namespace engine;
using namespace puzzles;

namespace {

// The gate opens when the unrolled message reaches frame 7 of obj2. Solving the lock uses up the
// bottle, and ropeLockOpen puts table1 at frame 2, where the slide and the crusted cog are on
// offer.
Action ropeLock() {
    return dials({.name = "puzz1",
                  .style = sDials,
                  .states = 4,
                  .targets = {4, 3, 2, 1},
                  .gate = messageRead,
                  .report = {set(ropeLockOpen), drop({bottle}, bottleSpent), showView("zoom10")}});
}

Action planktonLock() {
    return dials({.name = "puzz2",
                  .style = sDials,
                  .states = 3,
                  .targets = {2, 3, 1},
                  .gate = planktonSeen,
                  .report = {set(planktonLockOpen), showView("zoom14")}});
}

// Solving this sets sounderOn, which puts sys at frame 2; that frame sets echoesSeen, the gate of
// the hatch's lock.
Action jellyfishLock() {
    return dials({.name = "puzz3",
                  .style = sDials,
                  .states = 4,
                  .targets = {3, 4, 1, 2},
                  .gate = jellyfishSeen,
                  .report = {set(sounderOn), showView("zoom20")}});
}

Action hatchLock() {
    return dials({.name = "puzz4",
                  .style = sDials,
                  .states = 10,
                  .targets = {9, 7, 3, 5},
                  .gate = echoesSeen,
                  .report = {set(hatchOpen), showView("zoom22")}});
}

}  // namespace

// Two views exist to record a clue: zoom13 is linked from the focused microscope and zoom19 from
// the fed tank, and entering them sets the flag that gates the next lock.
std::vector<View> views() {
    return {
        {.label = "bg1",
         .setUp = overviewLinks({"zoom1", "zoom10", "zoom14", "zoom4", "zoom3", "zoom12", "zoom17", "zoom20",
                                 "zoom16", "zoom22"})},
        // The desk, the shelf of finds and the acid bath
        {.label = "zoom1", .back = "bg1"},
        {.label = "zoom3", .back = "bg1", .setUp = offers(bottle)},
        {.label = "zoom4", .back = "bg1", .setUp = {offers(forceps), takesItemAt(3)}},
        // The bench's cupboards, the lock of one and the bolt of the other
        {.label = "zoom10",
         .back = "bg1",
         .setUp = {linkUntil(ropeLockOpen, "ccc", "zoom8"), linkUntil(cogFitted, "ccc1", "zoom11")}},
        {.label = "zoom8", .back = "zoom10", .setUp = ropeLock()},
        {.label = "zoom11", .back = "zoom10", .setUp = takesItemAt(4)},
        // The microscope, and what it shows
        {.label = "zoom12", .back = "bg1", .setUp = takesItemAt(5)},
        {.label = "zoom13", .back = "bg1", .setUp = set(planktonSeen)},
        // The wall cabinet
        {.label = "zoom14", .back = "bg1", .setUp = linkUntil(planktonLockOpen, "ccd", "zoom15")},
        {.label = "zoom15", .back = "zoom14", .setUp = planktonLock()},
        // The ice chest
        {.label = "zoom16", .back = "bg1", .setUp = takesItemAt(7)},
        // The tank, and its jellyfish from close by
        {.label = "zoom17", .back = "bg1", .setUp = takesItemAt(8)},
        {.label = "zoom19", .back = "bg1", .setUp = set(jellyfishSeen)},
        // The echo sounder
        {.label = "zoom20", .back = "bg1", .setUp = linkUntil(sounderOn, "com1", "zoom21")},
        {.label = "zoom21", .back = "zoom20", .setUp = jellyfishLock()},
        // The hatch
        {.label = "zoom22", .back = "bg1", .setUp = linkUntil(hatchOpen, "com12", "zoom23")},
        {.label = "zoom23", .back = "zoom22", .setUp = hatchLock()},
    };
}

}  // namespace pellix::levels::level6
