#pragma once

#include <optional>
#include <vector>

#include "stage/clip.hpp"

namespace pellix::stage {

/// A clip that takes taps, with its rectangles on the stage. Mere pictures let taps through.
struct Target {
    Clip* clip = nullptr;
    Rect body;   ///< The part of it that is seen.
    Rect reach;  ///< Its tap area: the body grown to finger size.
};

/// Every button and cover that is shown below `root`, bottom first.
std::vector<Target> targetsOf(Clip& root);

/// The clip that a finger at `at` means, or null. The margin that makes a small thing finger-sized yields to
/// the body of a neighbour, but not to the thing that it sits on.
Clip* targetAt(const std::vector<Target>& targets, Point at);

/// A point at which a finger reaches `target`, as near to its middle as can be.
std::optional<Point> pointReaching(const std::vector<Target>& targets, const Target& target);

}  // namespace pellix::stage
