// Where the player can look, and what can be done there.

#include "engine/actions.hpp"
#include "levels/level2/level2.hpp"
#include "puzzles/puzzles.hpp"

namespace pellix::levels::level2 {
namespace {

using namespace engine;

/// Set to the bulbs that the dissolver fills, mark for mark.
Action cupboardLock() {
    return puzzles::dials({.name = "puzzleb1",
                           .states = 5,
                           .targets = {3, 2, 5, 4},
                           .gate = crystalDissolved,
                           .report = {set(cupboardOpen), showView("s11")}});
}

/// Pressed in the order of the blueprint, which leaves two keys out.
Action safeKeys() {
    return puzzles::sequence(
        {.name = "puzzleb2",
         .buttons = 14,
         .length = 12,
         .gate = blueprintRead,
         .report = {set(safeOpen), drop({blueprint}, blueprintSpent), send("powdercup", 2)}});
}

}  // namespace

std::vector<View> views() {
    return {
        {.label = "bg1",
         .setUp = {overviewLinks({"",   "s2",  "s13", "s11", "s8",  "s43", "s19", "s12", "s2",  "s3",
                                  "s5", "s15", "",    "s19", "s10", "s16", "s21", "s22", "s23", "s18"}),
                   unless(roomLit, hide("lite1"))}},

        // The left wall and the window
        {.label = "s23", .back = "bg1", .setUp = offers(receiver)},
        {.label = "s21", .back = "bg1", .setUp = offers(aerial)},
        {.label = "s8", .back = "bg1", .setUp = link("hita2", "s9")},
        {.label = "s9", .back = "s8", .setUp = safeKeys()},
        {.label = "s13", .back = "bg1", .setUp = set(mastsSeen)},
        {.label = "s5", .back = "bg1", .setUp = offersPiece("pipess7")},

        // On the bench and under it
        {.label = "s2", .back = "bg1", .setUp = {offers(reel), offers(crank)}},
        {.label = "s10", .back = "bg1", .setUp = {offers(key), takesItemAt(10)}},
        {.label = "s15", .back = "bg1", .setUp = offers(blueprint)},
        {.label = "s11",
         .back = "bg1",
         .setUp = {offers(battery), offers(otherBattery), linkUntil(cupboardOpen, "hita1", "s20")}},
        {.label = "s20", .back = "s11", .setUp = cupboardLock()},
        {.label = "s3", .back = "bg1", .setUp = offers(crucible)},

        // On the floor
        {.label = "s43", .back = "bg1", .setUp = {offers(jig), offersPiece("pipess6")}},
        {.label = "s12", .back = "bg1", .setUp = takesItemAt(15)},
        {.label = "s22", .back = "bg1", .setUp = offers(lemon)},

        // The switchboard, the card cabinet and the door
        {.label = "s19", .back = "bg1", .setUp = {offers(cartridge), takesItemAt(8)}},
        {.label = "s16", .back = "bg1", .setUp = takesItemAt(17)},
        {.label = "s18", .back = "bg1", .setUp = takesItemAt(19)},
    };
}

}  // namespace pellix::levels::level2
