/*
 * Gathers the tables of level 7 into one Level, joins its two device lists and marks it as the
 * finale.
 */
#include "levels/level7/level7.hpp"

namespace pellix::levels::level7 {

engine::Level level() {
    return {.number = 7,
            .variant = engine::lateRoom,
            .views = views(),
            .devices = joined(roomDevices(), panelDevices()),
            .rules = rules(),
            .panels = panels(),
            .finale = true};
}

}  // namespace pellix::levels::level7
