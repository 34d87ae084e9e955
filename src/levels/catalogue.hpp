#pragma once

#include <vector>

#include "engine/host.hpp"
#include "engine/room.hpp"

namespace pellix::levels {

/// The tables of every built-in room, in the order of their slots.
std::vector<engine::Level> builtInLevels();

/// The same rooms as the shell starts them.
engine::LevelTable catalogue(const stage::Library& library, ports::Microphone& microphone,
                             nature::Random random);

}  // namespace pellix::levels
