#pragma once

#include <functional>
#include <string>

#include "download/level_package.hpp"
#include "shell/download_order.hpp"

namespace pellix::download {

/// Told why a level cannot be played.
using FailureHandler = std::function<void(const std::string& why)>;

/// Puts a level's scene in the game area and runs its script, whose side of this is told in
/// docs/downloaded-levels.md. Should the script ever fail, the game screen goes back to how it was.
void play(const LevelPackage& level, const shell::DownloadOrder& order, FailureHandler onFailure);

}  // namespace pellix::download
