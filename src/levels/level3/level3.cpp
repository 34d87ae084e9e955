/*
 * Gathers the third level's tables into one Level, joining the devices of room and panels into one
 * list.
 */
#include "levels/level3/level3.hpp"

namespace pellix::levels::level3 {

engine::Level level() {
    return {.number = 3,
            .variant = engine::standardRoom,
            .views = views(),
            .devices = joined(roomDevices(), panelDevices()),
            .rules = rules(),
            .panels = panels()};
}

}  // namespace pellix::levels::level3
