#pragma once

#include "bake/cache.hpp"
#include "bake/outline.hpp"

namespace pellix::bake {

/// Gives each run of the shot that leaves any ink its picture, from the cache where it can.
void paint(Shot& shot, Cutter& cutter, const Cache& cache);

}  // namespace pellix::bake
