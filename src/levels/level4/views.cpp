#include "engine/actions.hpp"
#include "levels/level4/level4.hpp"
#include "puzzles/puzzles.hpp"

namespace pellix::levels::level4 {

using namespace engine;
using puzzles::dials;

std::vector<View> views() {
    const Action besideMicroscope = {offersPiece("capcnt5"), offers(windingKey), takesItemAt(2)};
    return {
        {.label = "bg1",
         .setUp = overviewLinks({"s1", "s24", "s4", "s6", "s43", "s9", "s11", "s15", "s16", "s17", "s14",
                                 "s24", "s21", "s21", "s23", "s20"})},

        // The great plant, the slate, the pink cabinet, the weather box, and the jar and hamper on the floor
        {.label = "s1", .back = "bg1", .setUp = offers(bottleGarden)},
        {.label = "s14", .back = "bg1", .setUp = set(sumsSeen)},
        {.label = "s16", .back = "bg1"},
        {.label = "s17", .back = "bg1"},
        {.label = "s21", .back = "bg1"},

        // On the bench. The microscope has a second view, reached only on the way back from its slide.
        {.label = "s6",
         .back = "bg1",
         .setUp = {offersPiece("longtu4"), offersPiece("longtu5"), offersPiece("longtu6")}},
        {.label = "s43", .back = "bg1", .setUp = {offers(hammer), besideMicroscope}},
        {.label = "s3", .back = "s2", .setUp = set(pollenSeen)},
        {.label = "s2", .back = "bg1", .setUp = besideMicroscope},

        // Under it. The lock asks which pollen lies on the slide once, twice, three and four times.
        {.label = "s24", .back = "bg1"},
        {.label = "s4", .back = "bg1", .setUp = linkUntil(pollenLockOpen, "hita1", "s5")},
        {.label = "s5",
         .back = "s4",
         .setUp = dials({.name = "puzzled3",
                         .states = 4,
                         .targets = {2, 4, 1, 3},
                         .gate = pollenSeen,
                         .report = {set(pollenLockOpen), showView("s4")}})},

        // The specimen cabinet, from the top: the slate's acorn, toadstool and pear
        {.label = "s15", .back = "bg1", .setUp = linkUntil(sumsLockOpen, "hita3", "s12")},
        {.label = "s12",
         .back = "s15",
         .setUp = dials({.name = "puzzled1",
                         .states = 10,
                         .targets = {2, 5, 2},
                         .gate = sumsSeen,
                         .report = {set(sumsLockOpen), showView("s15")}})},

        // The great plant's leaves, from the root up
        {.label = "s11", .back = "bg1", .setUp = linkUntil(leafLockOpen, "hita5", "s13")},
        {.label = "s13",
         .back = "s11",
         .setUp = dials({.name = "puzzled2",
                         .states = 6,
                         .targets = {1, 2, 3, 4, 5, 6},
                         .report = {set(leafLockOpen), showView("s11")}})},

        // The centrifuge's pearls, clockwise from the top
        {.label = "s9", .back = "bg1", .setUp = linkUntil(pearlLockOpen, "hita2", "s10")},
        {.label = "s10",
         .back = "s9",
         .setUp = dials({.name = "puzzled4",
                         .states = 6,
                         .targets = {1, 3, 4, 2, 6, 5},
                         .gate = pearlsSet,
                         .report = {set(pearlLockOpen), drop({centrifuge}, {"fr2"}), showView("s9")}})},

        // The door, with the centrifuge before it and without. Its lock takes the sun's, rain's and moon's
        // measures.
        {.label = "s23", .back = "bg1", .setUp = offers(centrifuge)},
        {.label = "s20", .back = "bg1", .setUp = linkUntil(doorOpen, "hita4", "s19")},
        {.label = "s19",
         .back = "s20",
         .setUp = dials({.name = "puzzled5",
                         .states = 10,
                         .targets = {2, 3, 1},
                         .gate = gaugeFull,
                         .report = {set(doorOpen), drop({still}, {"fr1"}), showView("s20")}})},
    };
}

}  // namespace pellix::levels::level4
