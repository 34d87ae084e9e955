/*
 * Builds the devices of the loft itself: cupboards, puzzles, cask, press, furnace, still, print
 * picker and exit. A tap, a puzzle or a used item moves a device to a frame, and that frame
 * decides what can be done next. The restore lists lead from the same progress flags back to the
 * resting frames, so a change to one side needs the same change on the other. Nothing here clears
 * a flag, which is why those lists run from the earliest stage to the last.
 */
#include <algorithm>
#include <array>

#include "engine/actions.hpp"
#include "levels/level3/level3.hpp"
#include "puzzles/puzzles.hpp"

namespace pellix::levels::level3 {

using namespace engine;

namespace {

/// One of the print picker's vessels.
struct Vessel {
    // Serves both as the device's name and as the clip whose frame is read to see if the vessel is
    // full.
    std::string_view fill;
    Flag poured;
    // The frame where pouring ends and the vessel rests, not an amount.
    int full = 0;
};

constexpr Vessel red{"red.z1", redPoured, 5}, yellow{"yellow.z2", yellowPoured, 6},
    pink{"pink.z3", pinkPoured, 4};

/// Goes by the vessels and not the flags: leaving while the last still pours would leave its blocker up.
void showPickerOnceFull(Cue cue) {
    const auto isFull = [&](const Vessel& vessel) { return cue[vessel.fill].frame() == vessel.full; };
    // Runs after each vessel comes to rest, so the first two pourings fail the test and leave the
    // player in s9. The third leads to s8, where the same three flags restore the picker to frame
    // 2 with its brush.
    if (std::ranges::all_of(std::array{red, yellow, pink}, isFull)) showView("s8")(cue);
}

// The run ends one frame short of full: red, with 5, plays 2 to 4 and rests at 5, while pink, with
// 4, plays 2 and 3 and rests at 4.
Device filling(const Vessel& vessel) {
    return {.name = vessel.fill,
            .worksIn = {"s9"},
            .steps = {{2, vessel.full - 1}},
            .rests = {{vessel.full, after(stepDelay, showPickerOnceFull)}},
            .restore = {{vessel.poured, vessel.full}}};
}

// The contents are offered on frame 2 only, so they stay out of reach behind the door. The flag
// set by the tap restores that same frame later.
Device cupboard(std::string_view name, std::string_view view, std::string_view door, Flag opened,
                Action contents) {
    return {.name = name,
            .worksIn = {view},
            .frames = {{1, button(door, {set(opened), goTo(2)})}, {2, std::move(contents)}},
            .restore = {{opened, 2}}};
}

}  // namespace

std::vector<Device> roomDevices() {
    // Shared by the tap and the breath, so both light the furnace alike: it goes to 3, plays to 4
    // and rests at 5. No item starts this run, so frame 3 puts up the blocker itself.
    const Action fanTheEmber = {set(furnaceAblaze), send("mechanism", 3)};
    // Attached to frame 1 only, so once the report has sent the cabinet to 2, the mirror takes the
    // puzzle's place.
    const Action butterfly = puzzles::swapTiles(
        {.name = "puzzlecswap", .tiles = 16, .report = {set(cabinetOpen), send("tubepuz", 2)}});
    return {
        cupboard("bottcup", "s1", "cup1", glassCupboardOpen,
                 {offers(pearFlask), offers(cup), offers(stripScrap)}),
        cupboard("powdercup", "s13", "powder", powderCupboardOpen, {offers(sheet), offers(pigment)}),
        cupboard("matchcup", "s13", "match1", matchCupboardOpen, {offers(roundScrap), offers(matchbox)}),
        cupboard("colorcups", "s8", "colorcup", supplyCupboardOpen,
                 {offers(tape), offers(oilCan), offers(cupboardJug)}),

        // The safe and the tiled cabinet open only to their puzzles.
        {.name = "batcup", .worksIn = {"s11"}, .frames = {{2, offers(fan)}}, .restore = {{safeOpen, 2}}},
        {.name = "tubepuz",
         .worksIn = {"s17"},
         .frames = {{1, butterfly}, {2, offers(mirror)}},
         .restore = {{cabinetOpen, 2}}},

        // The cask's tap is opened and closed; the press takes two turns of its screw.
        {.name = "shsolu",
         .worksIn = {"s3"},
         .frames = {{2, button("bottsh", {set(tapOpened), goTo(3)})},
                    {3, button("bottsh1", {set(tapClosed), goTo(5)})},
                    {5, offers(woadFlask)}},
         .restore = {{flaskUnderTap, 2}, {tapOpened, 3}, {tapClosed, 5}}},
        {.name = "akesolu",
         .worksIn = {"s4"},
         .frames = {{2, button("bottake", {set(pressedOnce), goTo(3)})},
                    {3, button("bottake1", {set(pressedTwice), goTo(4)})},
                    {4, offers(limeJuice)}},
         .restore = {{cupUnderPress, 2}, {pressedOnce, 3}, {pressedTwice, 4}}},

        // The furnace's ember takes from the bellows or from the player's own breath.
        {.name = "mechanism",
         .worksIn = {"s15"},
         .steps = {{3, 4}, {6, 7}, {9, 11}},
         .rests = {{5, takesItemAt(17)}, {8, takesItemAt(18)}, {12, offers(redDye)}},
         .frames = {{2,
                     {button("bigfire", fanTheEmber),
                      puzzles::breath({.name = "airpass1", .report = fanTheEmber})}},
                    {3, block()}},
         .restore = {{furnaceKindled, 2}, {furnaceAblaze, 5}, {cinnabarMelted, 8}, {crucibleTipped, 12}}},
        {.name = "hearthDoor", .hiddenOnce = fanRunning},

        // The still
        {.name = "pinkmech",
         .worksIn = {"s16"},
         .steps = {{2, 2}, {4, 6}},
         .rests = {{3, takesItemAt(25)}, {7, offers(pinkDye)}},
         .restore = {{coilFitted, 3}, {stillFilled, 7}}},

        filling(red),
        filling(yellow),
        filling(pink),
        {.name = "printpicker",
         .worksIn = {"s8"},
         .frames = {{2, offers(brush)}},
         .restore = {{allPoured(), 2}}},

        // The reader draws the bolts. Its blocker is never lifted.
        {.name = "evadeway",
         .worksIn = {"s20"},
         .steps = {{2, 4}},
         .frames = {{5, after(stepDelay, showView("s21"))}},
         .restore = {{printAccepted, 5}}},
        {.name = "door1",
         .worksIn = {"s21"},
         .frames = {{2, completeLevel()}},
         .restore = {{printAccepted, 2}}},
    };
}

}  // namespace pellix::levels::level3
