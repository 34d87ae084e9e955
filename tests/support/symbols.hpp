#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/symbol.hpp"

/// Symbols made by hand, for tests that need a few clips and no art.
namespace pellix::test {

inline stage::Layer child(stage::Symbol symbol, std::vector<stage::FrameRange> frames = {}) {
    return {std::make_shared<const stage::Symbol>(std::move(symbol)), std::move(frames)};
}

inline stage::Layer picture(stage::Rect place) {
    return {stage::Picture{std::make_shared<stage::Image>(), place, place}};
}

/// A clip that shows one picture.
inline stage::Symbol box(std::string name, stage::Rect place, int frames = 1) {
    return {.name = std::move(name), .frameCount = frames, .layers = {picture(place)}};
}

inline std::shared_ptr<const stage::Symbol> share(stage::Symbol symbol) {
    return std::make_shared<const stage::Symbol>(std::move(symbol));
}

}  // namespace pellix::test
