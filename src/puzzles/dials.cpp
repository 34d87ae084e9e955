/*
 * Turns a dial at each press and wins once every dial's frame equals its target and the gate
 * holds.
 */
#include <algorithm>

#include "puzzles/puzzles.hpp"
#include "puzzles/widget.hpp"

namespace pellix::puzzles {
namespace {

class DialPuzzle : public Widget {
public:
    // The base is built first, so it reads `row` before that is moved from.
    DialPuzzle(engine::Cue cue, Dials row)
        : Widget(cue, piecesOf(cue.clip, row.style.prefix, static_cast<int>(row.targets.size()), row.states)),
          row_(std::move(row)) {
        cue.clip.after(row_.style.startDelay, [this] { arm(); });
    }

private:
    void pressed(std::size_t piece) override {
        turn(*pieces_[piece], row_.states);
        if (!std::ranges::equal(pieces_, row_.targets, {}, &stage::Clip::frame)) return;
        // A closed gate leaves the dials armed, so a later press can still win.
        if (!cue_.room.holds(row_.gate)) return;
        disarm();
        win(row_.style.reportDelay, row_.report);
    }

    Dials row_;
};

}  // namespace

void turn(stage::Clip& dial, int states) {
    // Frames count from 1: with 4 states, 3 gives 4 and 4 gives 1.
    dial.gotoFrame(dial.frame() % states + 1);
}

engine::Action dials(Dials puzzle) {
    return attaching<DialPuzzle>(std::move(puzzle));
}

}  // namespace pellix::puzzles
