#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "package/package.hpp"

namespace pellix::monkey {

/// Follows a room's road to a random point, taps at random and in haste, and then has the room finished.
/// Returns how many taps were made in haste. Throws where an item is doubled or the room cannot be finished.
int playRound(const package::Package& package, const std::vector<std::string>& road, std::uint64_t seed);

}  // namespace pellix::monkey
