#pragma once

#include <vector>

#include "engine/level.hpp"

/// The marine laboratory. A message in a bottle opens the bench, the microscope the wall cabinet, the fed
/// jellyfish switch on the echo sounder, and its echoes open the hatch.
namespace pellix::levels::level6 {

using engine::Flag;
using engine::Item;

constexpr Item corkscrew{1}, bottle{2}, forceps{3}, slide{4}, crustedCog{5}, cog{6}, eyepiece{7}, key{8},
    shrimps{9};

constexpr Flag slideTaken{"th4"}, crustedCogTaken{"th5"};

// Items put to use
constexpr Flag corkscrewIn{"use1"}, forcepsIn{"use2"}, cogDipped{"use3"}, cogFitted{"use4"},
    eyepieceFitted{"use5"}, slideMounted{"use6"}, chestUnlocked{"use7"}, feederLoaded{"use8"};

// Mechanisms that have run
constexpr Flag drawerOpen{"gap"}, corkDrawn{"gap1"}, messageOut{"gap2"}, jellyfishFed{"gap4"};

// Clues seen, each of which opens a lock's gate
constexpr Flag messageRead{"gap3"}, planktonSeen{"gap6"}, jellyfishSeen{"gap7"}, echoesSeen{"gap15"};

// Puzzles solved
constexpr Flag ropeLockOpen{"open1"}, planktonLockOpen{"open2"}, sounderOn{"open3"}, hatchOpen{"open4"};

constexpr Flag bottleSpent{"fr1"};

std::vector<engine::View> views();
std::vector<engine::Device> roomDevices();
std::vector<engine::Rule> rules();
std::vector<engine::Panel> panels();
std::vector<engine::Device> panelDevices();

engine::Level level();

}  // namespace pellix::levels::level6
