#include "engine/actions.hpp"
#include "levels/level5/level5.hpp"
#include "puzzles/puzzles.hpp"

namespace pellix::levels::level5 {

using namespace engine;
using puzzles::dials;

namespace {

Action offersPhials() {
    return [](Cue cue) {
        for (const Phial& phial : phials) offersPiece(phial.pickUp)(cue);
    };
}

}  // namespace

std::vector<View> views() {
    return {
        {.label = "bg1",
         .setUp = overviewLinks({"s1", "s3", "s7", "s43", "s7", "s10", "s11", "s13", "s14", "s15", "s12"})},

        // The top of the bench, and its two cupboards.
        {.label = "s1",
         .back = "bg1",
         .setUp = {offers(cruet), offers(pomegranate), offers(otherPomegranate), offersPhials()}},
        {.label = "s7", .back = "bg1"},

        // The chest. Each dial wants the number of pearls in the phial of its sign.
        {.label = "s3", .back = "bg1", .setUp = linkUntil(chestOpen, "hita1", "s4")},
        {.label = "s4",
         .back = "s3",
         .setUp = dials({.name = "puzzlee1",
                         .states = 10,
                         .targets = {6, 8, 2, 3},
                         .gate = allPhialsDosed(),
                         .report = {set(chestOpen), drop({phialRack}, rackDropped), showView("s3")}})},

        // The pipette's case. Its dials want the marks that the juice reaches in the jug and the goblet.
        {.label = "s43", .back = "bg1", .setUp = linkUntil(caseOpen, "hita2", "s8")},
        {.label = "s8",
         .back = "s43",
         .setUp = dials({.name = "puzzlee2",
                         .states = 5,
                         .targets = {3, 2},
                         .gate = {jugTaken, gobletTaken},
                         .report = {set(caseOpen), drop({jug, goblet}, measuresDropped), showView("s43")}})},

        // The reliquary, the hammer's frame, the plaster, the stool, the tap and the door.
        {.label = "s10", .back = "bg1"},
        {.label = "s11", .back = "bg1", .setUp = takesItemAt(1)},
        {.label = "s13", .back = "bg1", .setUp = takesItemAt(2)},
        {.label = "s12", .back = "bg1", .setUp = offers(brazier)},
        {.label = "s14", .back = "bg1", .setUp = takesItemAt(5)},
        {.label = "s15", .back = "bg1", .setUp = takesItemAt(4)},
    };
}

}  // namespace pellix::levels::level5
