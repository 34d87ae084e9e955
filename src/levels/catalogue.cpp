/*
 * Turns the built-in rooms into a table of starters keyed by class name. No room is built here:
 * that waits until an entry is called with a game area and a host.
 */
#include "levels/catalogue.hpp"

#include "levels/level1/level1.hpp"
#include "levels/level2/level2.hpp"
#include "levels/level3/level3.hpp"
#include "levels/level4/level4.hpp"
#include "levels/level5/level5.hpp"
#include "levels/level6/level6.hpp"
#include "levels/level7/level7.hpp"

namespace pellix::levels {

std::vector<engine::Level> builtInLevels() {
    return {level1::level(), level2::level(), level3::level(), level4::level(),
            level5::level(), level6::level(), level7::level()};
}

engine::LevelTable catalogue(const stage::Library& library, ports::Microphone& microphone,
                             nature::Random random) {
    const engine::Surroundings surroundings{library, microphone, std::move(random)};
    engine::LevelTable table;
    for (const engine::Level& level : builtInLevels()) {
        // The entry outlives both locals, so it holds its own copies. The library and microphone
        // inside stay references, and must outlive the table.
        table[level.className()] = [level, surroundings](stage::Clip& gameArea,
                                                         engine::Host& host) -> stage::Clip& {
            return engine::Room::open(gameArea, level, host, surroundings);
        };
    }
    return table;
}

}  // namespace pellix::levels
