#include "levels/level6/level6.hpp"

#include <algorithm>
#include <iterator>

namespace pellix::levels::level6 {

engine::Level level() {
    engine::Level station{.number = 6,
                          .variant = engine::lateRoom,
                          .views = views(),
                          .devices = devices(),
                          .rules = rules(),
                          .panels = panels()};
    std::ranges::move(panelDevices(), std::back_inserter(station.devices));
    return station;
}

}  // namespace pellix::levels::level6
