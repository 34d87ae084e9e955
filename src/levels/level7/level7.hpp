#pragma once

#include <vector>

#include "engine/level.hpp"

/// The observatory, the last room. The astronomer's rat uncaps the telescope, what it shows opens the first
/// cupboard, and each instrument then gives the code of the next, until the moon and the sun open the door.
namespace pellix::levels::level7 {

using engine::Flag;
using engine::Item;

constexpr Item cheese{1}, key{2}, wheel{3}, crank{4}, spectroscope{5}, watch{6}, hammer{7}, bulb{8},
    meteorite{9}, starChart{10}, prism{11}, sun{12}, moon{13};

constexpr Flag keyTaken{"th2"};

// Items put to use
constexpr Flag ratFed{"use1"}, wheelMounted{"use2"}, caseUnlocked{"use3"}, shutterRaised{"use4"},
    moonPlaced{"use7"}, lampLit{"use9"};

// Clues seen, each of which opens a lock's gate
constexpr Flag skySeen{"gap77"}, moonsShown{"gap8"}, watchOpened{"gap"}, spectrumCast{"gap31"},
    chartUnrolled{"gap1"};

// Puzzles solved
constexpr Flag sightLockOpen{"open1"}, planetLockOpen{"open2"}, mosaicWhole{"open3"}, orrerySet{"open4"},
    markLockOpen{"open5"}, starsNumbered{"open6"};

// Mechanisms that have run
constexpr Flag meteoriteSplit{"gap4"}, leverPulled{"gap15"}, latchDrawn{"gap16"}, doorOpen{"gap5"};

// Items that have served their turn
constexpr Flag watchSpent{"fr4"}, spectroscopeSpent{"fr5"}, chartSpent{"fr6"}, meteoriteSpent{"a9"};

constexpr int mosaicTiles = 9;

std::vector<engine::View> views();
std::vector<engine::Device> roomDevices();
std::vector<engine::Rule> rules();
std::vector<engine::Panel> panels();
std::vector<engine::Device> panelDevices();

engine::Level level();

}  // namespace pellix::levels::level7
