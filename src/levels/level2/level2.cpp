#include "levels/level2/level2.hpp"

namespace pellix::levels::level2 {

engine::Level level() {
    std::vector<engine::Device> devices;
    for (const auto& table : {roomDevices(), panelDevices(), ventilation()}) {
        devices.insert(devices.end(), table.begin(), table.end());
    }
    return {.number = 2,
            .variant = engine::standardRoom,
            .views = views(),
            .devices = std::move(devices),
            .rules = rules(),
            .panels = panels(),
            .countedItems = countedItems()};
}

}  // namespace pellix::levels::level2
