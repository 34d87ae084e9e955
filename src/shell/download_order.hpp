#pragma once

#include <functional>

#include "engine/host.hpp"

namespace pellix::shell {

/// What the shell hands to whoever fetches and runs a downloaded level. All of it ends with `gameArea`.
struct DownloadOrder {
    int level = 0;
    stage::Clip& gameArea;
    stage::Clip& options;
    stage::Clip& ophide;
    engine::Host& host;
    std::function<void()> showLevelScore;
    /// Told when the level starts, and again should it break down.
    std::function<void(bool running)> setRunning;
};

}  // namespace pellix::shell
