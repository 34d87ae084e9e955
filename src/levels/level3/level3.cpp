#include "levels/level3/level3.hpp"

#include <algorithm>
#include <iterator>

namespace pellix::levels::level3 {

engine::Level level() {
    std::vector<engine::Device> devices = roomDevices();
    std::ranges::move(panelDevices(), std::back_inserter(devices));
    return {.number = 3,
            .variant = engine::standardRoom,
            .views = views(),
            .devices = std::move(devices),
            .rules = rules(),
            .panels = panels()};
}

}  // namespace pellix::levels::level3
