#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "bake/piece.hpp"
#include "stage/symbol.hpp"

namespace pellix::bake {

/// Pieces that become one image.
struct Run {
    std::vector<Piece> pieces;
    bool scenery = false;                   ///< In a view but in no clip: it goes into the view's background.
    std::optional<stage::Picture> picture;  ///< Once painted; in the scene's coordinates.
};

/// The runs that one camera sees, bottom first.
struct Shot {
    Transform camera;
    std::optional<stage::Rect> view;  ///< The rectangle that a view fills.
    Run background;
    std::deque<Run> runs;
};

/// A clip whose pictures are yet to be painted. Its coordinates are the scene's.
struct ClipPlan {
    struct Part {
        std::vector<stage::FrameRange> frames;
        std::variant<Run*, stage::Area, std::unique_ptr<ClipPlan>> content;
    };

    stage::Symbol symbol;
    std::vector<Part> parts;
    std::optional<stage::Rect> view;  ///< That of the view which it stands in.
};

/// An exported element, taken apart into its clips and the shots that paint them.
struct Outline {
    ClipPlan root;
    std::deque<Shot> shots;
};

Outline outlineOf(const Sources& sources, Cutter& cutter, pugi::xml_node scene);

/// The finished scene, once every shot has been painted.
stage::Symbol assemble(const Outline& outline);

}  // namespace pellix::bake
