/*
 * Builds the table that ties an item to a numbered hotspot and to the device frame it sets going.
 * The hotspot numbers are those that the views, panels and device frames pass to takesItemAt, and
 * the frames are entries in the devices' steps, so both sides must change together. A pomegranate
 * used at hotspot 7, for instance, sends liquedmachine to 4, which runs and comes to rest at 5,
 * where the crank waits for a tap.
 */
#include "engine/actions.hpp"
#include "levels/level5/level5.hpp"

namespace pellix::levels::level5 {

using namespace engine;

namespace {

/// The cruet serves all four phials, in any order, and is used up by the last.
Rule dose(const Phial& phial, bool advert) {
    // Frame 3 starts the racked phial's pouring step, and its rest at 5 brings back the cruet's
    // picture hidden here, unless all phials are dosed. Because keepsItem holds on to the cruet
    // between phials, only the drop at the last one takes it away.
    return {.hotspot = phial.hotspot,
            .item = cruet,
            .gate = phial.taken,
            .sends = {phial.inRack, 3},
            .blocks = true,
            .then = {hide(cruetPicture), when(allPhialsDosed(), drop({cruet}))},
            .keepsItem = true,
            .advert = advert};
}

}  // namespace

std::vector<Rule> rules() {
    // Shared by the wheel and acid rules, which take away the way back once their mechanism is set
    // off.
    const Action keepPlayerHere = hide(standardRoom.backButton);
    // clang-format off
    return {
        dose(phials[0], true), dose(phials[1], false), dose(phials[2], false), dose(phials[3], false),

        // The mill
        {.hotspot = 6, .item = crank, .sends = {"liquedmachine", 2}, .blocks = true, .hidesHotspot = true,
         .advert = true},
        {.hotspot = 7, .item = pomegranate, .orItem = otherPomegranate, .sends = {"liquedmachine", 4},
         .blocks = true},
        {.hotspot = 8, .item = pomegranate, .orItem = otherPomegranate, .sends = {"liquedmachine", 13},
         .blocks = true},

        // The sheet
        {.hotspot = 13, .item = pipette, .sends = {"papers", 2}, .hidesHotspot = true, .advert = true},
        {.hotspot = 14, .item = redInk, .sends = {"papers", 3}, .blocks = true},
        {.hotspot = 15, .item = greenInk, .sends = {"papers", 12}, .blocks = true},
        {.hotspot = 16, .item = goldInk, .sends = {"papers", 20}, .blocks = true},
        {.hotspot = 17, .item = blueInk, .sends = {"papers", 26}, .blocks = true, .advert = true},

        // From the key to the door
        {.hotspot = 1, .item = key, .sends = {"framecup", 2}, .blocks = true, .hidesHotspot = true,
         .advert = true},
        {.hotspot = 2, .item = hammer, .sends = {"walls", 2}, .hidesHotspot = true},
        {.hotspot = 3, .item = bellows, .sends = {"redfire", 2}, .blocks = true, .hidesHotspot = true,
         .advert = true},
        {.hotspot = 5, .item = wheel, .sends = {"acidtap", 2}, .hidesHotspot = true, .then = keepPlayerHere},
        {.hotspot = 4, .item = acid, .sends = {"exitway", 2}, .hidesHotspot = true, .then = keepPlayerHere,
         .advert = true},
    };
    // clang-format on
}

}  // namespace pellix::levels::level5
