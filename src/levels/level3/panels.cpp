/*
 * Describes the items that are worked on in the hand: a panel opens for an item, and a device
 * inside it is moved on by taps or by other items. The panel arms the first hotspot, and the
 * device's resting frames arm the later ones or offer the product. The item's picture in the bar
 * follows the same flags, so it must be changed along with the device.
 */
#include "engine/actions.hpp"
#include "levels/level3/level3.hpp"

namespace pellix::levels::level3 {

using namespace engine;

// The spent flag carries the number of a product, as "a18" does for the torch; the flask, with two
// products, uses that of the first, 16. The sheet arms its three hotspots at once, so the scraps
// may go on in any order, while the bowl arms only 9 and leaves 10 to 13 to its device. The torch
// is the product of one panel and the item of another.
std::vector<Panel> panels() {
    return {
        {.name = "panel1_mc",
         .close = "close1",
         .item = woadFlask,
         .setUp = takesItemAt(1),
         .products = {greenMordant, violetMordant},
         .spent = {"a16"}},
        {.name = "panel2_mc",
         .close = "close2",
         .item = stick,
         .setUp = takesItemAt(2),
         .products = {torch},
         .spent = {"a18"}},
        {.name = "panel3_mc",
         .close = "close3",
         .item = sheet,
         .setUp = {takesItemAt(4), takesItemAt(5), takesItemAt(6)}},
        {.name = "panel4_mc",
         .close = "close4",
         .item = mirror,
         .setUp = takesItemAt(19),
         .products = {liftedPrint},
         .spent = {"a22"}},
        {.name = "panel5_mc", .close = "close5", .item = matchbox, .products = {litMatch}, .spent = {"a24"}},
        {.name = "panel6_mc",
         .close = "close6",
         .item = bowl,
         .setUp = takesItemAt(9),
         .products = {yellowDye},
         .spent = {"a26"}},
        {.name = "panel7_mc",
         .close = "close7",
         .item = torch,
         .setUp = takesItemAt(14),
         .products = {litTorch},
         .spent = {"a27"}},
        {.name = "panel8_mc", .close = "close8", .item = fan},
    };
}

// Where a tap starts a run, its first frame holds block(), as frame 4 of the matchbox does; runs
// without such a tap have none. The bowl shows how the numbers fit: it plays 2 to 7, rests at 8
// and arms hotspot 10, and "obj13" restores to 8 for the same stage. The mirror is the exception,
// as its device ends at 8 but its picture at 9. The switch in the fan's panel sets fanRunning,
// which also hides the "hearthDoor" in the room.
std::vector<Device> panelDevices() {
    return {
        {.name = "hsbottle",
         .worksIn = {"panel1_mc"},
         .steps = {{3, 7}},
         .rests = {{8, {offers(greenMordant), offers(violetMordant)}}},
         .frames = {{2, button("clickbottle", {set(flaskShaken), goTo(3)})}, {3, block()}}},
        {.name = "obj14", .restore = {{juiceAdded, 2}, {flaskShaken, 8}}},

        {.name = "stick", .worksIn = {"panel2_mc"}, .steps = {{2, 4}}, .rests = {{5, offers(torch)}}},
        {.name = "obj11", .restore = {{stickWrapped, 5}}},

        {.name = "obj4.z1", .restore = {{roundScrapFitted, 2}}},
        {.name = "obj4.z2", .restore = {{wedgeScrapFitted, 2}}},
        {.name = "obj4.z3", .restore = {{stripScrapFitted, 2}}},

        {.name = "printswipe",
         .worksIn = {"panel4_mc"},
         .steps = {{2, 4}, {6, 7}},
         .rests = {{5, takesItemAt(20)}, {8, offers(liftedPrint)}}},
        {.name = "obj8", .restore = {{mirrorDusted, 5}, {printLifted, 9}}},

        {.name = "matchbox",
         .worksIn = {"panel5_mc"},
         .steps = {{4, 4}},
         .rests = {{5, offers(litMatch)}},
         .frames = {{1, button("matchbx1", {set(matchboxOpen), goTo(2)})},
                    {2, button("matchbx2", {set(matchDrawn), goTo(3)})},
                    {3, button("matchbx3", {set(matchStruck), goTo(4)})},
                    {4, block()}}},
        {.name = "obj7", .restore = {{matchboxOpen, 2}, {matchDrawn, 3}, {matchStruck, 5}}},

        {.name = "bowlmix",
         .worksIn = {"panel6_mc"},
         .steps = {{2, 7}, {9, 10}, {12, 13}, {15, 16}, {18, 19}},
         .rests = {{8, takesItemAt(10)},
                   {11, takesItemAt(11)},
                   {14, takesItemAt(12)},
                   {17, takesItemAt(13)},
                   {20, offers(yellowDye)}}},
        {.name = "obj13",
         .restore = {{pigmentAdded, 8}, {greenAdded, 11}, {violetAdded, 14}, {stirred, 17}, {diluted, 20}}},

        {.name = "oilstick",
         .worksIn = {"panel7_mc"},
         .steps = {{3, 6}, {8, 9}},
         .rests = {{7, takesItemAt(15)}, {10, offers(litTorch)}},
         .frames = {{2, button("oilcan", {set(torchOiled), goTo(3)})}, {3, block()}}},
        {.name = "obj18", .restore = {{oilCanReady, 2}, {torchOiled, 7}, {torchLit, 10}}},

        {.name = "batswitch",
         .worksIn = {"panel8_mc"},
         .steps = {{2, 2}},
         .rests = {{3, {}}},
         .frames = {{1, button("bat1", {set(fanRunning), goTo(2)})}, {2, block()}}},
        {.name = "batpan", .restore = {{fanRunning, 3}}},
    };
}

}  // namespace pellix::levels::level3
