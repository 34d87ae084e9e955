#include "engine/room.hpp"
#include "levels/level1/level1.hpp"

namespace pellix::levels::level1 {

using namespace engine;
using namespace std::chrono_literals;

namespace {

/// The housing's frame counts the turns, so leaving its view forgets them.
void turnLever(Cue housing) {
    housing.clip.gotoFrame(housing.clip.frame() + 1);
}

/// The can kept its slot in the bar while it stood on the generator.
void takeCanBack(Cue cue) {
    cue.room.set(canTakenBack);
    cue.room.bar().picture(fuelCan).show();
    // The can and the slots lose their glow; another selected picture keeps its own.
    if (cue.room.bar().marked() == fuelCan) cue.room.bar().mark({});
    cue.room.bar().dimSlots();
}

std::vector<Device> containers() {
    return {
        {.name = "clock", .worksIn = {"zs1"}, .frames = {{2, offers(scalpel)}}, .restore = {{clockMoved, 2}}},
        {.name = "cupboard1",
         .worksIn = {"zs13"},
         .frames = {{2, {offers(slide), button("formulaePaper", set(noteTurned))}}},
         .restore = {{benchCupboardOpen, 2}}},
        {.name = "formulaePaper", .restore = {{noteTurned, 2}}},
        {.name = "sideCupboard",
         .worksIn = {"zs10"},
         .frames = {{2, {offers(tin), offers(soapBox)}}},
         .restore = {{sideCupboardOpen, 2}}},
        {.name = "lockCupboard",
         .worksIn = {"zs10"},
         .steps = {{2, 3}},
         .frames = {{4, {offers(phosphorus), offers(cylinders)}}},
         .restore = {{padlockEaten, 4}}},
        {.name = "burnerCupboard",
         .worksIn = {"zs11"},
         .frames = {{2, offers(burner)}},
         .restore = {{sixDialsOpen, 2}}},
        {.name = "pwCupboard2",
         .worksIn = {"zs17"},
         .frames = {{1, link("passwordHit3", "zs18")}, {2, {offers(flakes), offers(matchbox)}}},
         .restore = {{fiveDialsOpen, 2}}},
    };
}

std::vector<Device> mechanisms() {
    return {
        // The notepad gives the keypad's code, the lever runs the machine, and the still makes acid.
        {.name = "notePad",
         .worksIn = {"zs2"},
         .steps = {{2, 6}},
         .rests = {{7, goTo(8)}},
         .restore = {{notepadShaded, 7}}},
        {.name = "stearingCupboard",
         .worksIn = {"zs7"},
         .frames = {{2, takesItemOn("leverScrew")},
                    {3, unless(mixtureMade, button("redLever", turnLever))},
                    {6, asLevel(after(150ms, {set(mixtureMade), showView("zs6")}))}},
         .restore = {{housingOpen, 2}, {leverFitted, 3}}},
        {.name = "autoMixingMachine",
         .worksIn = {"zs8"},
         .frames = {{2, offers(mixture)}},
         .restore = {{mixtureMade, 2}}},
        {.name = "feederLevel", .restore = {{mixtureMade, 2}}},
        {.name = "funnel", .restore = {{formulaSeen, 2}}},
        {.name = "pipe",
         .worksIn = {"zs2"},
         .steps = {{3, 3, 150ms}},
         .frames = {{4, offers(acid)}},
         .restore = {{acidDistilled, 4}}},
        {.name = "microscope",
         .worksIn = {"zs3"},
         .frames = {{2, button("view", {set(formulaSeen), showView("zs4")})}},
         .restore = {{slidePlaced, 2}}},

        // The soap can be pressed on through an open panel before the cutting is over, hence the test on 7.
        {.name = "photo",
         .worksIn = {"zs19"},
         .steps = {{2, 6}},
         .rests = {{7, when(soapPressed, goTo(8), takesItemOn("savantTrace"))}},
         .frames = {{8, offers(mould)}},
         .restore = {{photoCut, 7}, {soapPressed, 8}}},

        {.name = "generator",
         .worksIn = {"zs5"},
         .frames = {{3, takesItemOn("gen1")}},
         .restore = {{generatorOpen, 3}}},
        {.name = "tankFuel", .restore = {{{canPlaced, hoseFitted}, 2}}},
        {.name = "canPlace", .hiddenOnce = canPlaced},
        {.name = "tube", .shownOnce = hoseFitted},
        {.name = "fuelCan",
         .worksIn = {"zs5"},
         .frames = {{2, button("fuelCan", takeCanBack)}},
         .restore = {{{canPlaced, hoseFitted}, 2}},
         .shownOnce = canPlaced,
         .hiddenOnce = canTakenBack},
        {.name = "obj4", .restore = {{canTakenBack, 2}}},

        {.name = "burnerStand",
         .worksIn = {"zs20"},
         .steps = {{8, 8, 200ms}},
         .frames = {{1, {takesItemOn("ironTin"), takesItemOn("ironTinC1"), takesItemOn("ironTinC2")}},
                    {9, offers(moltenGold)}},
         .restore = {{goldMelted, 9}}},
        {.name = "burnerPlace", .hiddenOnce = burnerPlaced},
        {.name = "burner", .shownOnce = burnerPlaced},
        {.name = "ironTin", .shownOnce = tinPlaced, .hiddenOnce = firstCoinIn},
        {.name = "ironTinC1", .shownOnce = firstCoinIn, .hiddenOnce = secondCoinIn},
        {.name = "ironTinC2", .shownOnce = secondCoinIn},
        {.name = "tin", .shownOnce = tinPlaced},
        {.name = "sulphuricAcid", .shownOnce = acidInTin},

        {.name = "finalDoor", .worksIn = {"zs21"}, .frames = {{3, completeLevel()}}},
    };
}

}  // namespace

Action drainGenerator() {
    // Both can be put on through an open panel while the hatch is shut; the can then fills when it opens.
    return when({canPlaced, hoseFitted}, {when(generatorOpen, restore("fuelCan")), advert()});
}

std::vector<Device> roomDevices() {
    return joined(containers(), mechanisms());
}

}  // namespace pellix::levels::level1
