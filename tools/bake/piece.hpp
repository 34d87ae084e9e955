#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "bake/sources.hpp"
#include "bake/transform.hpp"

namespace pellix::bake {

/// The groups and uses around an element, outermost first: all that it inherits from.
using Ancestry = std::vector<pugi::xml_node>;

/// Neighbouring elements that hold no clips or frames, and so can be drawn as they stand.
struct Piece {
    Ancestry ancestry;
    std::vector<pugi::xml_node> elements;
};

/// A piece made ready for the renderer.
struct Drawing {
    pugi::xml_node source;
    std::string svg;    ///< Complete but for the outermost element.
    stage::Rect shape;  ///< Its extent, leaving filters aside.
    float spread = 0;   ///< How far beyond that its filters can paint.
};

/// An element's own `transform`, with a use's `x` and `y`.
Transform transformOf(const Sources& sources, pugi::xml_node element);
Transform transformOf(const Sources& sources, const Ancestry& ancestry);

/// Measures pieces and cuts them up for the renderer. May be used from several threads.
class Cutter {
public:
    explicit Cutter(const Sources& sources) : sources_(sources) {}

    const Drawing& measure(const Piece& piece);

    /// The parts of a piece that a camera sees within `crop`. The renderer pays for every filter and every
    /// opacity by the size of the canvas, so a large piece is cut into parts that each get a small one.
    void cut(const Piece& piece, const Transform& camera, const stage::Rect& crop,
             std::vector<const Drawing*>& parts);

private:
    Drawing prepare(const Piece& piece) const;
    float spreadOf(pugi::xml_node element, float magnification, bool withContent) const;

    const Sources& sources_;
    std::mutex mutex_;
    std::map<std::pair<Ancestry, std::vector<pugi::xml_node>>, Drawing> measured_;
};

}  // namespace pellix::bake
