/*
 * Gathers the second level's tables into one Level, joining the devices of room, panels and
 * ventilation into a single list.
 */
#include "levels/level2/level2.hpp"

namespace pellix::levels::level2 {

engine::Level level() {
    return {.number = 2,
            .variant = engine::standardRoom,
            .views = views(),
            .devices = joined(roomDevices(), panelDevices(), ventilation()),
            .rules = rules(),
            .panels = panels(),
            .countedItems = countedItems()};
}

}  // namespace pellix::levels::level2
