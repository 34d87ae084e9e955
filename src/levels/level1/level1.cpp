/*
 * Gathers the first room's tables into one level, with room and panel devices in a single list;
 * each coin carries the flag name that the melting rules test.
 */
#include "levels/level1/level1.hpp"

namespace pellix::levels::level1 {

engine::Level level() {
    return {
        .number = 1,
        .variant = engine::firstRoom,
        .views = views(),
        .devices = joined(roomDevices(), panelDevices()),
        .rules = rules(),
        .panels = panels(),
        .countedItems = {{.item = coins,
                          .pieces = {{"coin1", std::string(firstCoinFound.name)},
                                     {"coin2", std::string(secondCoinFound.name)}},
                          .countText = "name_mc"}},
    };
}

}  // namespace pellix::levels::level1
