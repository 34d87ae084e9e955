/*
 * Collects the numbered clips of a puzzle and sends their presses to the derived class. Clip names
 * count from 1 but indices from 0, so the clip numbered 3 reports as piece 2.
 */
#include "puzzles/widget.hpp"

#include "engine/actions.hpp"

namespace pellix::puzzles {

std::vector<stage::Clip*> piecesOf(const stage::Clip& puzzle, std::string_view prefix, int count,
                                   int states) {
    std::vector<stage::Clip*> pieces;
    for (int n = 1; n <= count; ++n) {
        stage::Clip& piece = puzzle[engine::numbered(prefix, n)];
        if (piece.frameCount() < states) puzzle.stage().fault("'" + piece.path() + "' has too few frames");
        pieces.push_back(&piece);
    }
    return pieces;
}

// The constructor arms nothing; each puzzle decides when its pieces begin to take presses.
void Widget::arm() {
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        pieces_[i]->on(stage::Tap::press, [this, i] { pressed(i); });
}

void Widget::disarm() {
    for (stage::Clip* piece : pieces_) piece->disarm();
}

void Widget::win(std::chrono::milliseconds reportDelay, const engine::Action& report) {
    // The delayed action is started first and does not wait for the advert.
    engine::after(reportDelay, report)(cue_);
    cue_.room.host().interAdFun();
}

}  // namespace pellix::puzzles
