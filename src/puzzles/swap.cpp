/*
 * A picture puzzle in which two presses exchange the frames of two tiles, and which is won when
 * tile 1 shows frame 1, tile 2 frame 2 and so on. The constructor deals and arms, at once or from
 * a timer; after that pressed does everything, with lifted_ holding the first tile of a pair. The
 * dealing can also be had on its own through dealTiles.
 */
#include <algorithm>

#include "puzzles/puzzles.hpp"
#include "puzzles/widget.hpp"

namespace pellix::puzzles {
namespace {

constexpr std::chrono::milliseconds reportDelay{300};

// Does not look at whether the tiles come out in order; a win is noticed only at a press.
void deal(const std::vector<stage::Clip*>& tiles, const engine::Room& room) {
    const auto order =
        nature::randomNumber::generateRandom(1, static_cast<int>(tiles.size()), room.surroundings().random);
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i]->gotoFrame(order[i]);
}

class SwapPuzzle : public Widget {
public:
    SwapPuzzle(engine::Cue cue, Swap row)
        : Widget(cue, piecesOf(cue.clip, "s", row.tiles, row.tiles)), row_(std::move(row)) {
        if (row_.dealsAtOnce) {
            start();
        } else {
            cue.clip.after({}, [this] { start(); });
        }
    }

private:
    void start() {
        deal(pieces_, cue_.room);
        arm();
    }

    void pressed(std::size_t piece) override {
        stage::Clip& tile = *pieces_[piece];
        if (lifted_) {
            // With the lifted tile on frame 3 and this one on 5, this one goes to 3 and the lifted
            // one to 5. Pressing the same tile twice changes nothing and puts it down.
            const int shown = tile.frame();
            tile.gotoFrame(lifted_->frame());
            lifted_->gotoFrame(shown);
        }
        lift(lifted_ ? nullptr : &tile);
        // Even the first press of a pair can win: the gate may have opened on a finished picture.
        if (!inOrder() || !cue_.room.holds(row_.gate)) return;
        // A win on the first press of a pair leaves that tile lifted, so its glow is cleared here.
        lift(nullptr);
        disarm();
        win(reportDelay, row_.report);
    }

    // Takes null to put the tile down. The old glow goes before the new one is set, so at most one
    // tile is marked.
    void lift(stage::Clip* tile) {
        if (lifted_) lifted_->setGlow({});
        lifted_ = tile;
        if (lifted_) lifted_->setGlow(pieceGlow);
    }

    bool inOrder() const {
        int place = 0;
        return std::ranges::all_of(pieces_,
                                   [&](const stage::Clip* tile) { return tile->frame() == ++place; });
    }

    Swap row_;
    stage::Clip* lifted_ = nullptr;
};

}  // namespace

engine::Action swapTiles(Swap puzzle) {
    return attaching<SwapPuzzle>(std::move(puzzle));
}

// The action keeps a view of the name, so its characters must outlive the action.
engine::Action dealTiles(std::string_view name, int tiles) {
    return [name, tiles](engine::Cue cue) { deal(piecesOf(cue[name], "s", tiles, tiles), cue.room); };
}

}  // namespace pellix::puzzles
