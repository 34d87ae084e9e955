#include "engine/actions.hpp"
#include "levels/level4/level4.hpp"

namespace pellix::levels::level4 {

using namespace engine;

namespace {

constexpr int shut = 1, opened = 2, emptied = 3;

/// A cupboard that opens by its flag, and is drawn bare once `allTaken` holds, if that is given.
Device cupboard(std::string_view name, std::string_view view, Flag open, Action contents,
                const Condition& allTaken = {}) {
    Device device{.name = name,
                  .worksIn = {view},
                  .frames = {{opened, std::move(contents)}},
                  .restore = {{open, opened}}};
    if (!allTaken.flags.empty()) device.restore.push_back({allTaken, emptied});
    return device;
}

/// The same without a lock: a tap on `handle` sets the flag.
Device unlocked(std::string_view name, std::string_view view, std::string_view handle, Flag open,
                Action contents, const Condition& allTaken = {}) {
    Device device = cupboard(name, view, open, std::move(contents), allTaken);
    device.frames.push_back({shut, button(handle, {set(open), goTo(opened)})});
    return device;
}

Device blinker(std::string_view name, std::string_view view) {
    return {.name = name, .worksIn = {view}, .steps = {{1, 1}}, .frames = {{2, after(stepDelay, goTo(1))}}};
}

}  // namespace

std::vector<Device> roomDevices() {
    return {
        unlocked("tubecup", "s24", "cup1", tubeCupboardOpen,
                 {offersPiece("longtu7"), offersPiece("longtu8")}),
        unlocked("capcup", "s24", "cup2", corkCupboardOpen, {offersPiece("capcnt6"), offersPiece("capcnt7")}),
        unlocked("pinkcup", "s16", "cups", pinkCabinetOpen,
                 {offersPiece("winkes9"), offersPiece("winkes10"), offersPiece("winkes11"),
                  offersPiece("winkes12")}),
        unlocked("thermocup", "s17", "thermo1", weatherBoxOpen, offers(thermometer), thermometerTaken),
        unlocked("greens", "s21", "greenbot", forcingJarLifted, offersPiece("capcnt8")),
        unlocked("bigcup", "s21", "cupss", hamperOpen, offersPiece("capcnt9")),

        cupboard("thinkscup", "s4", pollenLockOpen,
                 {offers(weight), offers(nectar), offersPiece("longtu3"), offersPiece("capcnt4")}),
        cupboard("vialcup", "s15", sumsLockOpen, {offers(stillHead), offers(boiler), offers(seedling)},
                 {stillHeadTaken, boilerTaken, seedlingTaken}),
        cupboard("handlecup", "s11", leafLockOpen, offers(plunger), plungerTaken),
        cupboard("basescup", "s9", pearlLockOpen, offers(still)),

        {.name = "lence",
         .worksIn = {"s43", "s2"},
         .steps = {{2, 2}},
         .rests = {{3, link("zoom1", "s3")}},
         .restore = {{eyepieceFitted, 3}}},

        // The same spot of the overview leads first to the centrifuge, and then to the door behind it.
        {.name = "hit15", .hiddenOnce = centrifugeTaken},
        {.name = "hit16", .shownOnce = centrifugeTaken},
        {.name = "stool", .hiddenOnce = centrifugeTaken},
        {.name = "evadedoor",
         .worksIn = {"s20"},
         .frames = {{opened, completeLevel()}},
         .restore = {{doorOpen, opened}}},

        // With all six tubes in hand, their rack is in the panel.
        {.name = "benchRack", .hiddenOnce = allTubes},
        {.name = "benchRackRail", .hiddenOnce = allTubes},

        blinker("butterfly", "s1"),
        blinker("ladybird", "s6"),
    };
}

}  // namespace pellix::levels::level4
