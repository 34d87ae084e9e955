#include "engine/actions.hpp"
#include "levels/level5/level5.hpp"
#include "puzzles/puzzles.hpp"

namespace pellix::levels::level5 {

using namespace engine;
using puzzles::swapTiles;

namespace {

/// Five turns of the wheel fill the flask, one frame each.
Device acidTap() {
    constexpr std::array grips{"oxyclick", "oxyclick1", "oxyclick2", "oxyclick3", "oxyclick4"};
    int frame = 2;
    Device tap{.name = "acidtap", .worksIn = {"s14"}, .restore = {{wheelFitted, frame}}};
    for (std::size_t turn = 0; turn < grips.size(); ++turn, ++frame) {
        tap.frames.push_back({frame, button(grips.at(turn), {set(wheelTurned.at(turn)), goTo(frame + 1)})});
        tap.restore.push_back({wheelTurned.at(turn), frame + 1});
    }
    tap.frames.push_back({frame, offers(acid)});
    return tap;
}

}  // namespace

std::vector<Device> roomDevices() {
    return {
        // The bench's cupboards open at a touch.
        {.name = "bottlecup",
         .worksIn = {"s7"},
         .frames = {{1, button("cups1", {set(inkCupboardOpen), goTo(2)})},
                    {2, {offers(redInk), offers(greenInk), offers(goldInk), offers(blueInk)}}},
         .restore = {{inkCupboardOpen, 2}}},
        {.name = "rodcup",
         .worksIn = {"s7"},
         .frames = {{1, button("cups2", {set(crankCupboardOpen), goTo(2)})}, {2, offers(crank)}},
         .restore = {{crankCupboardOpen, 2}}},

        // The chest and the pipette's case are opened by their dials.
        {.name = "papercup",
         .worksIn = {"s3"},
         .frames = {{2, {offers(mill), offers(sheet)}}},
         .restore = {{chestOpen, 2}}},
        {.name = "pippetcup",
         .worksIn = {"s43"},
         .frames = {{2, offers(pipette)}},
         .restore = {{caseOpen, 2}}},

        // The reliquary's tiles count only once the sheet is finished, when its grille swings aside.
        {.name = "keypuz",
         .worksIn = {"s10"},
         .frames = {{1, swapTiles({.name = "puzzleeswap",
                                   .tiles = 9,
                                   .gate = sheetFinished,
                                   .report = {set(reliquaryOpen), drop({sheet}, sheetDropped),
                                              send("keypuz", 2)}})},
                    {2, offers(key)}},
         .restore = {{reliquaryOpen, 2}}},
        {.name = "grille", .restore = {{sheetFinished, 2}}},

        // The key opens the hammer's frame; the hammer bares a mosaic, and behind that hang the bellows.
        {.name = "framecup",
         .worksIn = {"s11"},
         .steps = {{2, 4}},
         .rests = {{5, offers(hammer)}},
         .restore = {{frameUnlocked, 5}}},
        {.name = "walls",
         .worksIn = {"s13"},
         .frames = {{2, swapTiles({.name = "puzzlee2swap",
                                   .tiles = 16,
                                   .report = {set(mosaicWhole), send("walls", 3)}})},
                    {3, offers(bellows)}},
         .restore = {{plasterBroken, 2}, {mosaicWhole, 3}}},

        acidTap(),

        // The swab, wet with acid, wipes the rust from the bolt, and the door opens.
        {.name = "exitway",
         .worksIn = {"s15"},
         .steps = {{3, 6}},
         .frames = {{2, button("swabknob", {set(swabPushed), block(), goTo(3)})},
                    {7, {set(boltClean), after(stepDelay, send("evade1", 2))}}}},
        {.name = "evade1", .worksIn = {"s15"}, .frames = {{2, completeLevel()}}},
    };
}

}  // namespace pellix::levels::level5
