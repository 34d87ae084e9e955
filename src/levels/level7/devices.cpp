#include "engine/actions.hpp"
#include "levels/level7/level7.hpp"
#include "puzzles/puzzles.hpp"

namespace pellix::levels::level7 {

using namespace engine;
using namespace puzzles;

namespace {

/// Long enough to count a planet's moons.
constexpr std::chrono::milliseconds planetDelay{800};

Action mosaic() {
    return swapTiles({.name = "vial3",
                      .tiles = mosaicTiles,
                      .report = {set(mosaicWhole), send("sw", 3)},
                      .dealsAtOnce = true});
}

Action hourRing() {
    return dials({.name = "vial4",
                  .style = sDialsAtOnce,
                  .states = 12,
                  .targets = {9, 10, 11, 12, 5, 6, 7, 8, 1, 2, 3, 4},
                  .gate = watchOpened,
                  .report = {set(orrerySet), drop({watch}, watchSpent), send("puz", 2)}});
}

}  // namespace

std::vector<Device> roomDevices() {
    return {
        // The rat leaves the key for the cheese. At the next visit she wants her wheel, and running in it
        // winds the cap off the eyepiece. Once both cupboards are open she goes back to bed.
        {.name = "rat",
         .worksIn = {"zoom2"},
         .steps = {{2, 4}, {7, 13}},
         .rests = {{5, offers(key)}, {14, link("rrt", "zoom3")}},
         .frames = {{6, takesItemAt(2)}},
         .restore = {{ratFed, 5},
                     {keyTaken, 6},
                     {{ratFed, wheelMounted}, 14},
                     {{ratFed, wheelMounted, planetLockOpen}, 17}}},
        // The eyepiece's cap, from close by
        {.name = "rop",
         .worksIn = {"zoom3"},
         .frames = {{2, link("mun", "zoom5")}},
         .restore = {{wheelMounted, 2}}},

        // The glass case and the two cupboards
        {.name = "mike",
         .worksIn = {"zoom4"},
         .frames = {{2, offers(wheel)}},
         .restore = {{caseUnlocked, 2}}},
        {.name = "tab1",
         .worksIn = {"zoom6"},
         .frames = {{2, {offers(crank), offers(spectroscope), offers(bulb)}}},
         .restore = {{sightLockOpen, 2}}},
        {.name = "tab2",
         .worksIn = {"zoom4", "zoom6"},
         .frames = {{2, {offers(meteorite), offers(starChart)}}},
         .restore = {{planetLockOpen, 2}}},

        // The wall cabinet: a shutter, then a mosaic, then the shelf.
        {.name = "sw",
         .worksIn = {"zoom9"},
         .frames = {{2, mosaic()}, {3, {offers(watch), offers(hammer)}}},
         .restore = {{shutterRaised, 2}, {mosaicWhole, 3}}},

        // Set like the watch, the orrery shows its planets in turn: on every visit, and again when asked.
        {.name = "puz",
         .worksIn = {"zoom11"},
         .steps = {{2, 4, planetDelay}},
         .rests = {{5, {set(moonsShown), button("rp", goTo(2))}}},
         .frames = {{1, hourRing()}, {2, block()}},
         .restore = {{orrerySet, 2}}},

        // The safe: outer doors, a lamp without a bulb, the inner door, and what the lever lets out.
        {.name = "nup",
         .worksIn = {"zoom15"},
         .rests = {{5, {offers(sun), offers(moon)}}},
         .frames = {{2, takesItemAt(9)}, {3, link("prp4", "zoom17")}},
         .restore = {{markLockOpen, 2}, {lampLit, 3}, {{starsNumbered, leverPulled, latchDrawn}, 5}}},
        {.name = "starlit", .shownOnce = starsNumbered},
        {.name = "latch",
         .worksIn = {"zoom17"},
         .frames = {{1, button("handle", when(starsNumbered, {set(leverPulled), goTo(2)}))},
                    {2,
                     {block(), set(latchDrawn),
                      after(stepDelay, {drop({starChart}, chartSpent), showView("zoom15")})}}}},

        // The door's dial: the moon sets, and the sun rises.
        {.name = "lock.door",
         .worksIn = {"zoom19"},
         .steps = {{2, 5}, {7, 9}},
         .rests = {{5}, {10, {set(doorOpen), after(stepDelay, showView("zoom18"))}}},
         .frames = {{6, takesItemAt(8)}},
         .restore = {{moonPlaced, 6}}},
        {.name = "exit.door",
         .worksIn = {"zoom18"},
         .frames = {{2, completeLevel()}},
         .restore = {{doorOpen, 2}}},
    };
}

}  // namespace pellix::levels::level7
