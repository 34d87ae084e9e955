/*
 * Puts level 6 together from its separate tables, joining the room's devices and the panel's into
 * one list.
 */
#include "levels/level6/level6.hpp"

namespace pellix::levels::level6 {

engine::Level level() {
    return {.number = 6,
            .variant = engine::lateRoom,
            .views = views(),
            .devices = joined(roomDevices(), panelDevices()),
            .rules = rules(),
            .panels = panels()};
}

}  // namespace pellix::levels::level6
