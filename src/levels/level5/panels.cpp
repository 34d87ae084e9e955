#include "engine/actions.hpp"
#include "levels/level5/level5.hpp"

namespace pellix::levels::level5 {

using namespace engine;

namespace {

/// A tap that sets a mechanism running from `frame`.
Action starts(std::string_view target, Flag flag, int frame) {
    return button(target, {set(flag), block(), goTo(frame)});
}

/// The same row serves the small phial in the rack's picture.
Device racked(const Phial& phial) {
    return {.name = phial.inRack,
            .worksIn = {"panel3_mc"},
            .steps = {{3, 4}},
            .rests = {{5, unless(allPhialsDosed(), show(cruetPicture))}},
            .frames = {{1, button(phial.cork, when(phial.taken, {set(phial.uncorked), goTo(2)}))},
                       {2, takesItemAt(phial.hotspot)}},
            .restore = {{phial.uncorked, 2}, {phial.dosed, 5}},
            .faintUntil = phial.taken};
}

}  // namespace

std::vector<Panel> panels() {
    return {
        {.name = "panel1_mc",
         .close = "close1",
         .item = brazier,
         .setUp = takesItemAt(3),
         .products = {wheel},
         .spent = brazierSpent},
        {.name = "panel2_mc",
         .close = "close2",
         .item = mill,
         .setUp = takesItemAt(6),
         .products = {jug, goblet},
         .spent = millSpent},
        {.name = "panel3_mc", .close = "close3", .item = phialRack},
        {.name = "panel4_mc", .close = "close4", .item = sheet, .setUp = takesItemAt(13)},
        {.name = "panel5_mc", .close = "close5", .item = jug},
        {.name = "panel6_mc", .close = "close6", .item = goblet},
    };
}

std::vector<Device> panelDevices() {
    return {
        racked(phials[0]),
        racked(phials[1]),
        racked(phials[2]),
        racked(phials[3]),

        // The first pomegranate is cranked into the jug; the second runs through by itself, into the goblet.
        {.name = "liquedmachine",
         .worksIn = {"panel2_mc"},
         .steps = {{2, 2}, {4, 4}, {6, 10}, {13, 18}},
         .rests = {{3, takesItemAt(7)},
                   {5, starts("handclick", crankTurned, 6)},
                   {11, offers(jug)},
                   {19, offers(goblet)}},
         .frames = {{12, takesItemAt(8)}}},
        {.name = "obj2",
         .restore = {{crankFitted, 3}, {firstFruitIn, 5}, {crankTurned, 11}, {secondFruitIn, 19}}},

        // Each ink is set in the stand, drawn up and dropped on the sheet: the last two at a single tap.
        {.name = "papers",
         .worksIn = {"panel4_mc"},
         .steps =
             {{3, 3}, {5, 6}, {8, 10}, {12, 12}, {14, 15}, {17, 18}, {20, 20}, {22, 24}, {26, 26}, {28, 30}},
         .rests = {{4, starts("clickpi", redDrawnUp, 5)},
                   {7, starts("clickdraw", redInked, 8)},
                   {11, takesItemAt(15)},
                   {13, starts("clickgr", greenDrawnUp, 14)},
                   {16, starts("clickdraws", greenInked, 17)},
                   {19, takesItemAt(16)},
                   {21, starts("clickbro", goldInked, 22)},
                   {25, takesItemAt(17)},
                   {27, starts("clickblows", sheetFinished, 28)},
                   {31, {}}},
         .frames = {{2, takesItemAt(14)}}},
        {.name = "obj3",
         .restore = {{pipetteLaid, 2},
                     {redSet, 4},
                     {redDrawnUp, 7},
                     {redInked, 11},
                     {greenSet, 13},
                     {greenDrawnUp, 16},
                     {greenInked, 19},
                     {goldSet, 21},
                     {goldInked, 25},
                     {blueSet, 27},
                     {sheetFinished, 31}}},

        // The bellows raise a red fire, which melts the bronze into the wheel's mould.
        {.name = "redfire", .worksIn = {"panel1_mc"}, .steps = {{2, 2}}, .rests = {{3, offers(wheel)}}},
        {.name = "obj1", .restore = {{bellowsFitted, 3}}},
    };
}

}  // namespace pellix::levels::level5
