#pragma once

#include <functional>

#include "shell/music.hpp"
#include "stage/clip.hpp"

namespace pellix::shell {

/// What the options panel tells the shell.
struct OptionsActions {
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> menu;
    std::function<void()> levelSelect;
    std::function<void()> walkthrough;
};

/// Wires the game screen's button `options`, the panel that it slides in and the cover under that panel.
void wireOptionsPanel(stage::Clip& screen, Music& music, OptionsActions actions);

}  // namespace pellix::shell
