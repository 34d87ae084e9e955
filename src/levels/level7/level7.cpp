#include "levels/level7/level7.hpp"

#include <algorithm>
#include <iterator>

namespace pellix::levels::level7 {

engine::Level level() {
    engine::Level observatory{.number = 7,
                              .variant = engine::lateRoom,
                              .views = views(),
                              .devices = devices(),
                              .rules = rules(),
                              .panels = panels(),
                              .finale = true};
    std::ranges::move(panelDevices(), std::back_inserter(observatory.devices));
    return observatory;
}

}  // namespace pellix::levels::level7
