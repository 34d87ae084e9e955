#include "levels/level1/level1.hpp"

#include <algorithm>
#include <iterator>

namespace pellix::levels::level1 {

engine::Level level() {
    engine::Level level{
        .number = 1,
        .variant = engine::firstRoom,
        .views = views(),
        .devices = devices(),
        .rules = rules(),
        .panels = panels(),
        .countedItems = {{.item = coins,
                          .pieces = {{"coin1", std::string(firstCoinFound.name)},
                                     {"coin2", std::string(secondCoinFound.name)}},
                          .countText = "name_mc"}},
    };
    std::ranges::move(panelDevices(), std::back_inserter(level.devices));
    return level;
}

}  // namespace pellix::levels::level1
