#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "stage/clip.hpp"

namespace pellix::stage {

struct ImageStroke {
    std::shared_ptr<const Image> image;
    Rect place;
    std::optional<Glow> halo;  ///< Where set, the image's halo is drawn instead of the image.

    bool operator==(const ImageStroke&) const = default;
};

struct TextStroke {
    std::string text;
    TextStyle style;
    Point anchor;  ///< On the baseline.

    bool operator==(const TextStroke&) const = default;
};

/// One thing to draw, in stage coordinates.
struct Stroke {
    std::variant<ImageStroke, TextStroke> what;
    float alpha = 1;
    Rect aperture;  ///< Nothing is drawn outside it.

    bool operator==(const Stroke&) const = default;
};

/// All that is seen, bottom first. Two equal lists look the same, so a frame need only be drawn when its
/// list differs from the last.
using DisplayList = std::vector<Stroke>;

DisplayList displayListOf(const Clip& root);

}  // namespace pellix::stage
