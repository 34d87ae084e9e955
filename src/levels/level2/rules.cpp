// What each item does where.

#include "engine/actions.hpp"
#include "engine/names.hpp"
#include "levels/level2/level2.hpp"

namespace pellix::levels::level2 {
namespace {

using namespace engine;

// One item serves four hotspots, so the gate asks for all four pieces before any can be used.
// Hotspot 3, for example, sends "ball3" to frame 2 and then hides "hitobj3". Frame 2 is also where
// that ball's device is restored, so the two must agree.
Rule pushButtonOn(int hotspot, std::string_view pendant) {
    return {.hotspot = hotspot,
            .item = pushButtons,
            .gate = allPushButtons,
            .sends = {pendant, 2},
            .then = hide(numbered("hitobj", hotspot))};
}

}  // namespace

// The numbers are the first and last piece: 6 and 7 stand for "pipess6" and "pipess7", which are
// offered in s43 and s5. Each allIn flag is the gate of the rules that use the item, so no valve
// goes into the receiver until both are found.
std::vector<CountedItem> countedItems() {
    return {
        {.item = pipes,
         .pieces = numberedPieces("pipess", "m", 6, 7),
         .allIn = bothPipes,
         .countText = "pipe_txt"},
        {.item = valves,
         .pieces = numberedPieces("tubelt", "l", 8, 9),
         .allIn = bothValves,
         .countText = "tube_txt"},
        {.item = pushButtons,
         .pieces = numberedPieces("button", "k", 1, 4),
         .allIn = allPushButtons,
         .countText = "butt_txt"},
    };
}

// A rule's hotspot is the number that takesItemAt arms elsewhere, and its target frame must start
// a run or a stage of that device. The fuse, used at hotspot 8, sends the switchboard to 2; it
// plays 2 to 4 and rests at 5, which arms hotspot 9 for the crucible.
std::vector<Rule> rules() {
    // Valves and pipes use nextFrame because one rule serves twice: the receiver goes to 2, rests
    // at 3, then goes to 4. The battery at hotspot 14 does not block, since frame 8 holds the
    // tuning wheels, which must take taps.
    return {
        // From the jig to the cupboard's clue
        {.hotspot = 6, .item = cartridge, .sends = {"fitlite", 2}, .blocks = true, .hidesHotspot = true},
        {.hotspot = 7, .item = reel, .sends = {"fitlite", 4}, .blocks = true},
        {.hotspot = 8,
         .item = fuse,
         .sends = {"switchboard", 2},
         .blocks = true,
         .hidesHotspot = true,
         .advert = true},
        {.hotspot = 9, .item = crucible, .sends = {"switchboard", 6}, .blocks = true},
        {.hotspot = 10,
         .item = crystal,
         .sends = {"liquedfix", 3},
         .blocks = true,
         .hidesHotspot = true,
         .advert = true},

        // The strongbox, the receiver and the cabinet that its card opens
        {.hotspot = 15,
         .item = key,
         .sends = {"lockbox", 2},
         .blocks = true,
         .hidesHotspot = true,
         .advert = true},
        {.hotspot = 16,
         .item = valves,
         .gate = bothValves,
         .sends = {"machine", nextFrame},
         .blocks = true,
         .hidesHotspot = true},
        {.hotspot = 18, .item = aerial, .sends = {"machine", 6}, .blocks = true},
        {.hotspot = 14, .item = battery, .orItem = otherBattery, .sends = {"machine", 8}},
        {.hotspot = 17,
         .item = punchedCard,
         .sends = {"machinecup", 2},
         .blocks = true,
         .hidesHotspot = true},

        // The still
        {.hotspot = 11,
         .item = pipes,
         .gate = bothPipes,
         .sends = {"liquidmachine", nextFrame},
         .blocks = true,
         .hidesHotspot = true},
        {.hotspot = 12,
         .item = battery,
         .orItem = otherBattery,
         .sends = {"liquidmachine", 6},
         .blocks = true},
        {.hotspot = 13, .item = lemon, .sends = {"liquidmachine", 8}, .blocks = true},

        // The door
        {.hotspot = 19, .item = crank, .sends = {"evadedoor", 2}, .blocks = true, .hidesHotspot = true},
        {.hotspot = 20, .item = cog, .sends = {"evadedoor", 9}, .blocks = true},
        {.hotspot = 21, .item = acid, .sends = {"evadedoor", 16}, .blocks = true, .advert = true},

        // The ventilation. No play reaches these: see ventilation.cpp.
        pushButtonOn(1, "ball1"),
        pushButtonOn(2, "ball2"),
        pushButtonOn(3, "ball3"),
        pushButtonOn(4, "ball4"),
        {.hotspot = 5, .item = jig, .sends = {"door1", 3}, .blocks = true, .advert = true},
    };
}

}  // namespace pellix::levels::level2
