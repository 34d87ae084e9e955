/*
 * Describes the close-ups of five bar items and the devices that move inside them. A panel is tied
 * to its item here, its devices name it in `worksIn`, and the room's rules send those devices from
 * frame to frame as items are used on numbered hotspots.
 */
#include "levels/level1/level1.hpp"

namespace pellix::levels::level1 {

using namespace engine;

namespace {

/// Later taps on the box would otherwise put it back to empty.
void disarm(Cue cue) {
    cue.clip.disarm();
}

}  // namespace

// Hotspots 3 and 8 are armed by `setUp`, as their devices list nothing for frame 1. The cylinders
// yield no product; the six-dial lock takes them out of the bar.
std::vector<Panel> panels() {
    return {
        {.name = "panelMc8", .close = "closeMc8", .item = cylinders},
        {.name = "panelMc11", .close = "closeMc11", .item = soapBox, .products = {soap}, .spent = {"d40"}},
        {.name = "panelMc14",
         .close = "closeMc14",
         .item = burner,
         .products = {litBurner},
         .spent = {"d34"}},
        {.name = "panelMc16",
         .close = "closeMc16",
         .item = matchbox,
         .setUp = takesItemOn("scratch3", 3),
         .products = {litMatch},
         .spent = {"d32"}},
        {.name = "panelMc23",
         .close = "closeMc23",
         .item = mould,
         .setUp = takesItemOn("soapTrc8", 8),
         .products = {medal},
         .spent = {"d42"}},
    };
}

// Hotspot numbers and frames must agree with the rules. For the soap box, a tap leads to frame 2,
// flakes on hotspot 1 to 3, and lye on hotspot 2 to 4, which runs on to 5, where the soap is
// offered.
std::vector<Device> panelDevices() {
    return {
        {.name = "soapBox",
         .worksIn = {"panelMc11"},
         .steps = {{4, 4}},
         .frames = {{1, button("soapBox", {set(soapBoxOpen), disarm, goTo(2)})},
                    {2, takesItemOn("soapBox1", 1)},
                    {3, takesItemOn("soapBox2", 2)},
                    {5, offers(soap)}}},
        {.name = "recipeSeal", .hiddenOnce = formulaSeen},
        {.name = "obj11", .restore = {{soapBoxOpen, 2}, {flakesIn, 3}, {lyeIn, 5}}},

        {.name = "burners4",
         .worksIn = {"panelMc14"},
         .steps = {{2, 2}},
         .frames = {{1, takesItemOn("burners6", 6)},
                    {3, takesItemOn("burners5", 5)},
                    {4, offers(litBurner)}}},
        {.name = "burners4.matchStick", .shownOnce = burnerLit},
        {.name = "obj14", .restore = {{burnerLit, 2}}},
        {.name = "lampFuel", .restore = {{burnerFilled, 2}}},

        {.name = "scratch3",
         .worksIn = {"panelMc16"},
         .steps = {{2, 2}},
         .frames = {{3, takesItemOn("scratch4", 4)}, {4, offers(litMatch)}}},
        {.name = "scratch3.matchStick", .shownOnce = matchStruck},
        {.name = "obj16", .restore = {{stripCoated, 3}, {matchStruck, 4}}},

        {.name = "soapTrc8", .worksIn = {"panelMc23"}, .frames = {{3, offers(medal)}}},
        {.name = "obj23", .restore = {{medalCast, 2}}},
    };
}

}  // namespace pellix::levels::level1
