#include "engine/room.hpp"
#include "levels/level1/level1.hpp"

namespace pellix::levels::level1 {

using namespace engine;
using namespace std::chrono_literals;

namespace {

void clearGlow(Cue cue) {
    cue.room.bar().mark({});
}

/// The player may have left by now; then the stand is restored from the flags when it is next seen.
void showMelting(Cue cue) {
    if (cue.room.view() == "zs20") cue["burnerStand"].gotoFrame(8);
}

/// Follows each part that is put on the stand. The last of the five melts the gold.
Action settleStand() {
    const Action melt = unless(goldMelted, {set(goldMelted), showMelting, advert()});
    return after(stepDelay, {when(firstCoinIn, set(firstCoinSettled)),
                             when({burnerPlaced, tinPlaced, acidInTin, firstCoinIn, secondCoinIn}, melt)});
}

/// The acid serves twice, in either order.
Action emptyAcidBottle() {
    return when({padlockEaten, acidInTin}, drop({acid}));
}

std::vector<Rule> chemistryRules() {
    return {
        // Making acid, and opening the rusted cupboard with it
        {.view = "zs3", .item = slide, .sets = slidePlaced, .sends = {"microscope", 2}},
        {.view = "zs2",
         .item = pencil,
         .sets = notepadShaded,
         .sends = {"notePad", 2},
         .blocks = true,
         .advert = true},
        {.view = "zs7", .item = lever, .sets = leverFitted, .sends = {"stearingCupboard", 3}},
        {.view = "zs2",
         .item = mixture,
         .gate = formulaSeen,
         .sets = acidDistilled,
         .sends = {"pipe", 3},
         .advert = true},
        {.view = "zs10",
         .item = acid,
         .gate = formulaSeen,
         .sets = padlockEaten,
         .sends = {"lockCupboard", 2},
         .then = emptyAcidBottle(),
         .keepsItem = true,
         .advert = true},

        // Making soap, and a mould of it
        {.hotspot = 1, .item = flakes, .sets = flakesIn, .sends = {"soapBox", 3}},
        {.hotspot = 2,
         .item = lye,
         .gate = formulaSeen,
         .sets = lyeIn,
         .sends = {"soapBox", 4},
         .advert = true},
        {.view = "zs19",
         .item = scalpel,
         .sets = photoCut,
         .sends = {"photo", 2},
         .blocks = true,
         .advert = true},
        {.view = "zs19",
         .item = soap,
         .gate = {photoCut, formulaSeen},
         .sets = soapPressed,
         .sends = {"photo", 8}},
    };
}

std::vector<Rule> castingRules() {
    return {
        // Lighting the burner
        {.hotspot = 3, .item = phosphorus, .sets = stripCoated, .sends = {"scratch3", 2}, .advert = true},
        {.hotspot = 4,
         .item = match,
         .gate = stripCoated,
         .sets = matchStruck,
         .then = after(stepDelay, send("scratch3", 4))},
        {.view = "zs5",
         .item = fuelCan,
         .sets = canPlaced,
         .then = {hide("obj4"), clearGlow, drainGenerator()},
         .keepsItem = true},
        {.view = "zs5", .item = hose, .sets = hoseFitted, .then = drainGenerator()},
        {.hotspot = 6,
         .item = fuelCan,
         .gate = canTakenBack,
         .sets = burnerFilled,
         .sends = {"burners4", 2},
         .advert = true},
        {.hotspot = 5,
         .item = litMatch,
         .sets = burnerLit,
         .then = after(200ms, {send("burners4", 4), advert()})},

        // Melting the coins, which go in one at a time and only once both are found
        {.view = "zs20", .item = litBurner, .sets = burnerPlaced, .then = settleStand()},
        {.view = "zs20", .item = tin, .sets = tinPlaced, .then = settleStand()},
        {.view = "zs20", .item = coins, .then = clearGlow, .keepsItem = true},
        {.view = "zs20",
         .item = coins,
         .gate = {firstCoinFound, secondCoinFound},
         .sets = firstCoinIn,
         .then = settleStand()},
        {.view = "zs20",
         .item = coins,
         .gate = firstCoinSettled,
         .sets = secondCoinIn,
         .then = settleStand()},
        {.view = "zs20",
         .item = acid,
         .gate = {formulaSeen, tinPlaced},
         .sets = acidInTin,
         .then = {emptyAcidBottle(), settleStand()},
         .keepsItem = true},

        // Casting the medal, and giving it back
        {.hotspot = 8, .item = moltenGold, .sets = medalCast, .sends = {"soapTrc8", 3}, .advert = true},
        {.view = "zs22",
         .item = medal,
         .sets = medalReturned,
         .sends = {"savant1", 2},
         .then = after(200ms, showView("zs21"))},
    };
}

}  // namespace

std::vector<Rule> rules() {
    return joined(chemistryRules(), castingRules());
}

}  // namespace pellix::levels::level1
