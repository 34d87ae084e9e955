#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "stage/display_list.hpp"

namespace pellix::platform {

/// Takes pictures of the stage through the game's own renderer, with no window or display.
class Camera {
public:
    /// `font` is the content of a TrueType file.
    explicit Camera(std::string font);
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;
    ~Camera();

    /// Writes a 1280x720 PNG. Throws where that fails or any stroke cannot be drawn.
    void shoot(const stage::DisplayList& strokes, const std::filesystem::path& png);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

}  // namespace pellix::platform
