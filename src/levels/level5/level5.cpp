/*
 * Assembles level 5, and draws both the rack's pieces and the test that all phials are dosed from
 * the one `phials` table, so a change there reaches both.
 */
#include "levels/level5/level5.hpp"

#include "engine/actions.hpp"

namespace pellix::levels::level5 {

using namespace engine;

namespace {

CountedItem rackOfPhials() {
    CountedItem rack{.item = phialRack};
    for (const Phial& phial : phials) {
        rack.pieces.push_back({std::string(phial.pickUp), std::string(phial.taken.name)});
    }
    return rack;
}

}  // namespace

Condition allPhialsDosed() {
    Condition all;
    for (const Phial& phial : phials) all.flags.push_back(phial.dosed);
    return all;
}

Level level() {
    // Taking the acid brings back the standard back button; taking the jug sends liquedmachine on
    // to frame 12.
    return {
        .number = 5,
        .variant = standardRoom,
        .views = views(),
        .devices = joined(roomDevices(), panelDevices()),
        .rules = rules(),
        .panels = panels(),
        .countedItems = {rackOfPhials()},
        .pickUpEffects = {{acid, {set(freeToLeaveTap), show(standardRoom.backButton)}},
                          {jug, {set(millMovedOn), send("liquedmachine", 12)}}},
    };
}

}  // namespace pellix::levels::level5
