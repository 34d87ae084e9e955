/*
 * Describes the five panels of level 4, the clips worked in them and their pictures in the bar. An
 * item used at a hotspot sends a clip to a frame by way of rules.cpp; the clip's steps lead to a
 * rest, which takes the next item, offers a product or sets a flag. Those flags choose the frame
 * at which the bar's picture is restored, so the frame numbers here and in rules.cpp have to
 * change together.
 */
#include <algorithm>
#include <array>

#include "engine/actions.hpp"
#include "levels/level4/level4.hpp"

namespace pellix::levels::level4 {

using namespace engine;

namespace {

// The index gives the frame: fed[i] belongs to frame i + 2 of longrod and obj14, so fed[3] goes
// with frame 5.
constexpr std::array<Flag, 4> fed{{{"ph9"}, {"ph10"}, {"ph11"}, {"ph12"}}};
// Here corked[i] belongs to frame 11 + 2i of sixtube and obj3, so corked[5] goes with frame 21.
constexpr std::array<Flag, 6> corked{{{"ph15"}, {"ph16"}, {"ph17"}, {"ph18"}, {"ph19"}, {"ph20"}}};
// And loaded[i] belongs to frame 3 + 2i of ratmachine and obj18, so loaded[5] goes with frame 13.
constexpr std::array<Flag, 6> loaded{{{"ph21"}, {"ph22"}, {"ph23"}, {"ph24"}, {"ph25"}, {"ph26"}}};

constexpr int gaugeTop = 10, gaugePerStroke = 2;
constexpr int handleUp = 1, handleDown = 2;
constexpr int wheelTurned = 24;
/// The frame past the rack's work on which its picture holds six empty tubes.
constexpr int emptyRack = 22;

// The action keeps only a view of `name`, so the text must outlive it, as a string literal does.
// The clip is looked up when the action runs.
Action playFrom(std::string_view name, int frame) {
    return [name, frame](Cue cue) {
        stage::Clip& clip = cue[name];
        clip.gotoFrame(frame);
        clip.play();
    };
}

void stop(Cue cue) {
    cue.clip.stop();
}

/// One stroke of the still's pump, which stirs up its bubbles, steam and drips.
void pump(Cue cue) {
    stage::Clip& gauge = cue["par2.par1"];
    // Once the gauge is full, a tap moves nothing, not even the handle.
    if (gauge.frame() == gaugeTop) return;
    stage::Clip& handle = cue["handd"];
    // Read before the handle moves, as it also picks the frames below. A handle on frame 1 goes to
    // 2 and the effects play from 2; the next stroke takes it back to 1 and they play from 13 and
    // 17.
    const bool down = handle.frame() == handleUp;
    handle.gotoFrame(down ? handleDown : handleUp);
    // From frame 9 a stroke would reach 11, so it is held to 10, the frame on which par1 sets
    // gaugeFull.
    gauge.gotoFrame(std::min(gauge.frame() + gaugePerStroke, gaugeTop));
    playFrom("g1", down ? 2 : 13)(cue);
    playFrom("wt.g1", down ? 2 : 17)(cue);
    playFrom("wt.g2", down ? 2 : 17)(cue);
}

}  // namespace

// Each setUp takes the panel's first item only; the rests in panelDevices() take the later ones.
// The tubes leave only when panel 4 closes with all six corked tubes taken.
std::vector<Panel> panels() {
    return {
        {.name = "panel1_mc",
         .close = "close1",
         .item = bottleGarden,
         .setUp = takesItemAt(1),
         .products = {eyepiece},
         .spent = {"a8"}},
        {.name = "panel2_mc", .close = "close2", .item = still, .setUp = takesItemAt(3)},
        {.name = "panel3_mc",
         .close = "close3",
         .item = seedling,
         .setUp = takesItemAt(5),
         .products = {blossom},
         .spent = {"a16"}},
        {.name = "panel4_mc",
         .close = "close4",
         .item = tubes,
         .gate = allTubes,
         .setUp = takesItemAt(10),
         .onClose = when(allCorkedTubes, drop({tubes}, {"a17"}))},
        // Put away while it spins, the centrifuge goes on spinning in the bar.
        {.name = "panel5_mc",
         .close = "close5",
         .item = centrifuge,
         .setUp = takesItemAt(12),
         .onClose = when(centrifugeWound, unless(pearlsSet, playFrom("obj18.rotatecir", 2)))},
    };
}

// A bar picture is named by its item's number, so obj5 is the still's. In bigpot the boiler leads
// to frame 2 and a rest on 3, which takes the thermometer at hotspot 4, and so on up to the pump's
// handle on 14.
std::vector<Device> panelDevices() {
    // Offered from the sixth cork on; these are the pieces that level4.cpp counts towards
    // allCorkedTubes.
    const Action offersCorkedTubes = {offersPiece("captub17"), offersPiece("captub18"),
                                      offersPiece("captub19"), offersPiece("captub20"),
                                      offersPiece("captub21"), offersPiece("captub22")};
    return {
        {.name = "breakbottle",
         .worksIn = {"panel1_mc"},
         .steps = {{2, 5}, {8, 8}},
         .rests = {{9, offers(eyepiece)}},
         .frames = {{6, after(stepDelay, goTo(8))}}},
        {.name = "obj7", .restore = {{bottleBroken, 9}}},

        {.name = "bigpot",
         .worksIn = {"panel2_mc"},
         .steps = {{2, 2}, {4, 4}, {6, 7}, {9, 9}, {11, 11}, {13, 13}},
         .rests = {{3, takesItemAt(4)},
                   {5, takesItemAt(6)},
                   {8, takesItemAt(7)},
                   {10, takesItemAt(8)},
                   {12, takesItemAt(9)},
                   {14, button("handd", pump)}}},
        {.name = "par1", .worksIn = {"panel2_mc"}, .frames = {{gaugeTop, set(gaugeFull)}}},
        {.name = "obj5",
         .restore = {{boilerFitted, 3},
                     {thermometerFitted, 5},
                     {blossomSteeped, 8},
                     {stillHeadFitted, 10},
                     {weightHung, 12},
                     {plungerFitted, 14},
                     {gaugeFull, 15}}},

        {.name = "longrod",
         .worksIn = {"panel3_mc"},
         .frames =
             {{2, set(fed[0])}, {3, set(fed[1])}, {4, set(fed[2])}, {5, {set(fed[3]), offers(blossom)}}}},
        {.name = "obj14", .restore = {{fed[0], 2}, {fed[1], 3}, {fed[2], 4}, {fed[3], 5}}},

        {.name = "sixtube",
         .worksIn = {"panel4_mc"},
         .steps = {{2, 8}, {10, 10}, {12, 12}, {14, 14}, {16, 16}, {18, 18}, {20, 20}},
         .rests = {{9, takesItemAt(11)},
                   {11, set(corked[0])},
                   {13, set(corked[1])},
                   {15, set(corked[2])},
                   {17, set(corked[3])},
                   {19, set(corked[4])},
                   {21, {set(corked[5]), offersCorkedTubes}}}},
        // Once all six are in hand, the bar shows them in their rack, which the tray then opens on.
        {.name = "obj3",
         .restore = {{allTubes, emptyRack},
                     {tubesFilled, 9},
                     {corked[0], 11},
                     {corked[1], 13},
                     {corked[2], 15},
                     {corked[3], 17},
                     {corked[4], 19},
                     {corked[5], 21}}},

        {.name = "ratmachine",
         .worksIn = {"panel5_mc"},
         .steps = {{2, 2}, {4, 4}, {6, 6}, {8, 8}, {10, 10}, {12, 12}, {14, 15}},
         .rests = {{3, set(loaded[0])},
                   {5, set(loaded[1])},
                   {7, set(loaded[2])},
                   {9, set(loaded[3])},
                   {11, set(loaded[4])},
                   {13, {set(loaded[5]), takesItemAt(13)}},
                   {16, playFrom("rotatecir", 2)}}},
        {.name = "rotatecir",
         .worksIn = {"panel5_mc"},
         .frames = {{wheelTurned, {stop, set(pearlsSet)}}},
         .restore = {{pearlsSet, wheelTurned}}},
        {.name = "obj18",
         .restore = {{loaded[0], 3},
                     {loaded[1], 5},
                     {loaded[2], 7},
                     {loaded[3], 9},
                     {loaded[4], 11},
                     {loaded[5], 13},
                     {centrifugeWound, 16}}},
    };
}

}  // namespace pellix::levels::level4
