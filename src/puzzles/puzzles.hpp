#pragma once

#include <chrono>
#include <string_view>
#include <vector>

#include "engine/vocabulary.hpp"

/// Each function here gives the action that brings a puzzle's clip to life, for the set-up of the view or the
/// frame that holds it. A puzzle lasts as long as its clip: one that is removed makes no report.
namespace pellix::puzzles {

struct DialStyle {
    std::string_view prefix;
    std::chrono::milliseconds startDelay;
    std::chrono::milliseconds reportDelay;
};

/// Levels 2 to 5.
inline constexpr DialStyle zDials{"z", std::chrono::milliseconds{300}, std::chrono::milliseconds{300}};
/// Levels 6 and 7.
inline constexpr DialStyle sDials{"s", std::chrono::milliseconds{100}, std::chrono::milliseconds{100}};
inline constexpr DialStyle sDialsAtOnce{"s", std::chrono::milliseconds{0}, std::chrono::milliseconds{100}};

/// A row of dials, each turned one state on by a press. The press that leaves all on their targets wins.
struct Dials {
    std::string_view name;
    DialStyle style = zDials;
    int states = 0;
    std::vector<int> targets;
    engine::Condition gate;
    engine::Action report;
};

/// A picture in shuffled tiles, `s1` onwards, of which any two are exchanged by pressing both.
struct Swap {
    std::string_view name;
    int tiles = 0;
    engine::Condition gate;
    engine::Action report;
    bool dealsAtOnce = false;  ///< Instead of on the next turn of the loop.
};

/// Buttons, `s1` onwards, of which the first `length` must be pressed in order.
struct Sequence {
    std::string_view name;
    int buttons = 0;
    int length = 0;
    engine::Condition gate;
    engine::Action report;
};

/// A meter, `loader_mc`, that fills while the player blows into the microphone.
struct Breath {
    std::string_view name;
    engine::Action report;
};

engine::Action dials(Dials puzzle);
engine::Action swapTiles(Swap puzzle);
engine::Action sequence(Sequence puzzle);
engine::Action breath(Breath puzzle);

/// Only shuffles the tiles of a swap puzzle: for a picture of one.
engine::Action dealTiles(std::string_view name, int tiles);

/// Moves a dial one state on, from its last round to its first.
void turn(stage::Clip& dial, int states);

}  // namespace pellix::puzzles
