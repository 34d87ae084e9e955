/*
 * Assembles level 4 from its views, devices, rules and panels, and names the four items that are
 * gathered in pieces.
 */
#include "levels/level4/level4.hpp"

namespace pellix::levels::level4 {

using engine::numberedPieces;

engine::Level level() {
    // The number ranges include both ends: longtu3 to longtu8 are the six tubes behind allTubes.
    return {.number = 4,
            .variant = engine::standardRoom,
            .views = views(),
            .devices = joined(roomDevices(), panelDevices()),
            .rules = rules(),
            .panels = panels(),
            .countedItems = {
                {tubes, numberedPieces("longtu", "k", 3, 8), allTubes, "tube_txt"},
                {corks, numberedPieces("capcnt", "l", 4, 9), allCorks, "cap_txt"},
                {feeders, numberedPieces("winkes", "m", 9, 12), allFeeders, "wink_txt"},
                {corkedTubes, numberedPieces("captub", "c", 17, 22), allCorkedTubes, "captube_txt"}}};
}

}  // namespace pellix::levels::level4
