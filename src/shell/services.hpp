#pragma once

#include <functional>

#include "engine/host.hpp"
#include "ports/adverts.hpp"
#include "ports/links.hpp"
#include "ports/rating.hpp"
#include "ports/settings.hpp"
#include "ports/sound.hpp"
#include "ports/store.hpp"
#include "shell/download_order.hpp"
#include "stage/symbol.hpp"

namespace pellix::shell {

/// All that the shell uses outside the stage. What is referred to must outlive it.
struct Services {
    const stage::Library& library;
    ports::Settings settings;
    ports::Store& store;
    ports::Sound& sound;
    ports::Links& links;
    ports::Adverts& adverts;
    ports::Rating& rating;
    engine::LevelTable levels;
    std::function<void(const DownloadOrder&)> download;
    /// How much of the game's own package is loaded, from 0 to 1. Asked on each frame of the loading screen.
    std::function<double()> loadedFraction;
    std::function<void()> exit;
};

}  // namespace pellix::shell
