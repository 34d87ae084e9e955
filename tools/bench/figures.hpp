#pragma once

#include <string>
#include <vector>

#include "package/package.hpp"

namespace pellix::bench {

struct Figure {
    std::string name;
    std::string unit;
    double value = 0;
    double floor = 0;  ///< Where there is one, the limit is a multiple of it.
    double limit = 0;
};

using Figures = std::vector<Figure>;

/// Must come first, while the process holds nothing but the game.
Figures memory(const package::Package& package);
Figures viewChanges();
Figures movingFrames(const package::Package& package);
Figures rest(const package::Package& package);
Figures start();
Figures packageSize();

}  // namespace pellix::bench
