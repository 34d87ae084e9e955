// The four things that are worked on in the hand: the blueprint, the jig, the receiver and the still.

#include "engine/actions.hpp"
#include "engine/names.hpp"
#include "engine/room.hpp"
#include "levels/level2/level2.hpp"
#include "puzzles/puzzles.hpp"

namespace pellix::levels::level2 {
namespace {

using namespace engine;

constexpr int wheelStops = 7;
/// The lamps on the two masts in the window.
constexpr int redLamps = 2, greenLamps = 4;

/// One of the receiver's two tuning wheels, with the light that marks its number.
Action tuningWheel(int wheel) {
    return button(numbered("s", wheel), [wheel](Cue cue) {
        puzzles::turn(cue[numbered("s", wheel)], wheelStops);
        puzzles::turn(cue[numbered("r", wheel)], wheelStops);
        if (cue["r1"].frame() != redLamps || cue["r2"].frame() != greenLamps) return;
        // The wheels exist on this frame only, so moving on also puts them out of reach.
        when(mastsSeen, {set(receiverTuned), goTo(9)})(cue);
    });
}

/// The still's juice is blown over with its rubber bulb, or with the player's own breath.
Action waitsForAir() {
    const Action blow{set(juiceBlownOver), send("liquidmachine", 10)};
    return {button("air1", blow), puzzles::breath({.name = "airpass", .report = blow})};
}

}  // namespace

std::vector<Panel> panels() {
    return {
        // The blueprint yields nothing; it is the safe that uses it up.
        {.name = "panel1_mc", .close = "close1", .item = blueprint},
        {.name = "panel2_mc",
         .close = "close2",
         .item = still,
         .setUp = takesItemAt(11),
         .products = {acid},
         .spent = stillSpent},
        {.name = "panel3_mc",
         .close = "close3",
         .item = receiver,
         .setUp = takesItemAt(16),
         .products = {punchedCard},
         .spent = receiverSpent},
        {.name = "panel4_mc",
         .close = "close4",
         .item = jig,
         .setUp = takesItemAt(6),
         .products = {fuse},
         .spent = jigSpent},
    };
}

// Each device is followed by its item's picture in the bar, which shows how far it has got.
std::vector<Device> panelDevices() {
    return {
        {.name = "sheet",
         .worksIn = {"panel1_mc"},
         .frames = {{1, button("clues", {set(blueprintRead), goTo(2)})}}},
        {.name = "obj12", .restore = {{blueprintRead, 3}}},

        // The jig: cartridge, then wire
        {.name = "fitlite",
         .worksIn = {"panel4_mc"},
         .steps = {{2, 2}, {4, 6}},
         .rests = {{3, takesItemAt(7)}, {7, offers(fuse)}}},
        {.name = "obj5", .restore = {{cartridgeClamped, 3}, {fuseMade, 7}}},

        // The receiver: two valves, aerial, battery, then tuning
        {.name = "machine",
         .worksIn = {"panel3_mc"},
         .steps = {{2, 2}, {4, 4}, {6, 6}, {9, 10}},
         .rests = {{3, set(firstValveIn)},
                   {5, {set(secondValveIn), takesItemAt(18)}},
                   {7, takesItemAt(14)},
                   {11, offers(punchedCard)}},
         .frames = {{8, {tuningWheel(1), tuningWheel(2)}}}},
        {.name = "obj18",
         .restore = {{firstValveIn, 3},
                     {secondValveIn, 5},
                     {aerialUp, 7},
                     {receiverPowered, 8},
                     {receiverTuned, 11}}},

        // The still: two pipes, battery, lemon, then air
        {.name = "liquidmachine",
         .worksIn = {"panel2_mc"},
         .steps = {{2, 2}, {4, 4}, {6, 6}, {8, 8}, {10, 11}},
         .rests = {{3, set(firstPipeOn)},
                   {5, {set(secondPipeOn), takesItemAt(12)}},
                   {7, takesItemAt(13)},
                   {9, waitsForAir()},
                   {12, offers(acid)}},
         .frames = {{10, block()}}},
        {.name = "obj2",
         .restore = {{firstPipeOn, 3},
                     {secondPipeOn, 5},
                     {stillPowered, 7},
                     {lemonPressed, 9},
                     {juiceBlownOver, 12}}},
    };
}

}  // namespace pellix::levels::level2
