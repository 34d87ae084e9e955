/*
 * A puzzle won by pressing its pieces in their own order, starting from the first, for row_.length
 * presses. Widget supplies the pieces and calls pressed with an index; run_ is both the count of
 * right presses so far and the index wanted next.
 */
#include <utility>

#include "puzzles/puzzles.hpp"
#include "puzzles/widget.hpp"

namespace pellix::puzzles {
namespace {

constexpr std::chrono::milliseconds startDelay{300};
constexpr std::chrono::milliseconds reportDelay{300};

/// Unlike the others it stays live when it has been solved.
class SequencePuzzle : public Widget {
public:
    SequencePuzzle(engine::Cue cue, Sequence row)
        : Widget(cue, piecesOf(cue.clip, "s", row.buttons, 1)), row_(std::move(row)) {
        cue.clip.after(startDelay, [this] { arm(); });
    }

private:
    void pressed(std::size_t piece) override {
        if (piece != run_) {
            // The wrong press does not begin a new run: with run_ at 2, pressing piece 0 only
            // clears, and piece 0 must be pressed again.
            run_ = 0;
            for (stage::Clip* button : pieces_) button->setGlow({});
            return;
        }
        pieces_[piece]->setGlow(pieceGlow);
        ++run_;
        // Tested only on the press that completes the run, so a run finished while the gate is
        // closed has to be repeated.
        if (std::cmp_equal(run_, row_.length) && cue_.room.holds(row_.gate)) win(reportDelay, row_.report);
    }

    Sequence row_;
    std::size_t run_ = 0;
};

}  // namespace

engine::Action sequence(Sequence puzzle) {
    return attaching<SequencePuzzle>(std::move(puzzle));
}

}  // namespace pellix::puzzles
