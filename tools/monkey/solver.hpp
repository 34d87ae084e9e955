#pragma once

#include "drive/driver.hpp"

namespace pellix::monkey {

/// Plays the room at hand to its exit from whatever state it is in, patiently and by real taps. It knows the
/// locks' combinations and which item suits which hotspot, and finds the rest by going everywhere in turn.
/// False where that does not finish the room.
bool solve(drive::Driver& driver);

}  // namespace pellix::monkey
