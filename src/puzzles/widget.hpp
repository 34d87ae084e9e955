#pragma once

#include <vector>

#include "engine/names.hpp"
#include "engine/room.hpp"
#include "stage/stage.hpp"

namespace pellix::puzzles {

inline constexpr stage::Glow pieceGlow{7, 7, 7};

/// The clips `prefix`1 to `prefix``count` of a puzzle, each of which must have been drawn in `states` states.
std::vector<stage::Clip*> piecesOf(const stage::Clip& puzzle, std::string_view prefix, int count, int states);

/// What the puzzles with pieces share: how they come to take presses, and how they win.
class Widget : public stage::Behaviour {
protected:
    Widget(engine::Cue cue, std::vector<stage::Clip*> pieces) : cue_(cue), pieces_(std::move(pieces)) {}

    void arm();
    void disarm();
    /// Asks for an advert at once, and reports after the delay.
    void win(std::chrono::milliseconds reportDelay, const engine::Action& report);

    /// Pieces are counted from 0.
    virtual void pressed(std::size_t piece) = 0;

    const engine::Cue cue_;
    const std::vector<stage::Clip*> pieces_;
};

/// The action that attaches a `Kind` to the clip that `row` names.
template <class Kind, class Row>
engine::Action attaching(Row row) {
    return [row = std::move(row)](engine::Cue cue) {
        stage::Clip& clip = cue[row.name];
        if (!clip.removed() && !clip.attached<Kind>()) clip.attach<Kind>(engine::Cue{cue.room, clip}, row);
    };
}

}  // namespace pellix::puzzles
