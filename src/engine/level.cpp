/*
 * Builds the pieces of a counted item, pairing names and flags by number; a `last` below `first`
 * gives none.
 */
#include "engine/level.hpp"

#include "engine/names.hpp"

namespace pellix::engine {

std::vector<CountedItem::Piece> numberedPieces(std::string_view name, std::string_view flag, int first,
                                               int last) {
    std::vector<CountedItem::Piece> pieces;
    for (int n = first; n <= last; ++n) pieces.push_back({numbered(name, n), numbered(flag, n)});
    return pieces;
}

}  // namespace pellix::engine
