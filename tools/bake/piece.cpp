/*
 * Turns pieces of a drawing into SVG fragments that can each be rendered on a canvas of their own.
 * `cut` has `measure` find a piece's extent, drops it where the camera sees nothing of it, and
 * otherwise splits it and recurses until the parts are small or must stay whole. `measure` keeps
 * the results of `prepare` in a map shared between threads. The parts handed out are pointers into
 * that map, so the cutter has to outlive them.
 */
#include "bake/piece.hpp"

#include <algorithm>
#include <sstream>

#include "bake/raster.hpp"

namespace pellix::bake {
namespace {

/// Below this many square stage units, cutting a piece up costs more than it saves.
constexpr float smallArea = 200 * 200;
/// A Gaussian blur has faded to nothing after this many standard deviations.
constexpr float blurReach = 3;

/// Whether the element's children are blended together before they meet what lies under them.
bool isolates(pugi::xml_node element) {
    // Presence is what counts: `opacity="1"` isolates too, and `style` does whatever it holds,
    // since it could set any of the others.
    return element.attribute("filter") || element.attribute("opacity") || element.attribute("mask") ||
           element.attribute("style");
}

void write(pugi::xml_node node, std::ostream& out) {
    node.print(out, "", pugi::format_raw);
}

// Adds up the steps as if each fed the next. A blur with `stdDeviation="2 4"` reaches 3 * 4 = 12,
// and an offset of 3 and 4 adds 5, which makes 17. A null filter has no steps and gives 0.
float reachOf(pugi::xml_node filter) {
    float reach = 0;
    for (const auto step : filter.children()) {
        float widest = 0;
        for (const auto& word : wordsOf(step.attribute("stdDeviation")))
            widest = std::max(widest, std::stof(word));
        reach += blurReach * widest + step.attribute("radius").as_float() +
                 step.attribute("scale").as_float() +
                 std::hypot(step.attribute("dx").as_float(), step.attribute("dy").as_float());
    }
    return reach;
}

}  // namespace

// The shift stands on the right and so applies first: with `scale(2)` and an `x` of 10, the
// content moves by 20.
Transform transformOf(const Sources& sources, pugi::xml_node element) {
    const auto own = Transform::parse(element.attribute("transform").value());
    if (!own) sources.fail(element, "bad transform");
    if (!isA(element, "use")) return *own;
    return *own * Transform::shift(element.attribute("x").as_double(), element.attribute("y").as_double());
}

Transform transformOf(const Sources& sources, const Ancestry& ancestry) {
    Transform whole;
    for (const auto element : ancestry) whole = whole * transformOf(sources, element);
    return whole;
}

// The lock is released during the slow `prepare`, so two threads may prepare the same piece.
// `emplace` then keeps the first result and drops the second. A map's entries stay put as it
// grows, which is why the reference may be used without the lock.
const Drawing& Cutter::measure(const Piece& piece) {
    const std::pair key{piece.ancestry, piece.elements};
    {
        const std::scoped_lock lock(mutex_);
        if (const auto known = measured_.find(key); known != measured_.end()) return known->second;
    }
    Drawing drawing = prepare(piece);
    const std::scoped_lock lock(mutex_);
    return measured_.emplace(key, std::move(drawing)).first->second;
}

Drawing Cutter::prepare(const Piece& piece) const {
    Drawing drawing{.source = piece.elements.front()};
    std::map<std::string, pugi::xml_node> references;
    float magnification = 1;

    pugi::xml_document document;
    pugi::xml_node inside = document;
    // Rebuilds the ancestry as nested groups, uses included, so that the elements inherit what
    // they did in their own file. The transform is written anew because a group ignores the `x`
    // and `y` of a use.
    for (const auto outer : piece.ancestry) {
        inside = inside.append_child("g");
        for (const auto attribute : outer.attributes()) {
            const std::string_view name = attribute.name();
            if (name != "id" && name != "href" && name != "transform") inside.append_copy(attribute);
        }
        inside.append_attribute("transform") = transformOf(sources_, outer).svg().c_str();
        sources_.collectReferences(inside, references);
        // Without content, as the ancestor may hold siblings that are not in this piece.
        // `spreadOf` applies the ancestor's own transform itself, so `magnification` may take it
        // in only afterwards.
        drawing.spread += spreadOf(outer, magnification, false);
        magnification *= transformOf(sources_, outer).magnification();
    }
    float widest = 0;
    for (const auto element : piece.elements) {
        inside.append_copy(element);
        sources_.collectReferences(element, references);
        // Nested filters add up, but neighbours do not feed one another, so the widest of them is
        // enough.
        widest = std::max(widest, spreadOf(element, magnification, true));
    }
    drawing.spread += widest;

    std::ostringstream svg;
    svg << "<defs>";
    for (const auto& [id, definition] : references) write(definition, svg);
    svg << "</defs>";
    write(document, svg);
    drawing.svg = svg.str();
    try {
        drawing.shape = measureSvg(drawing.svg);
    } catch (const std::runtime_error& error) {
        sources_.fail(drawing.source, error.what());
    }
    return drawing;
}

// The reach in the coordinates outside the element, given the magnification of its surroundings.
// For a group scaled by 2 with a reach of 12, around a child with a reach of 5, it is 2 * 5 + 2 *
// 12 = 34.
float Cutter::spreadOf(pugi::xml_node element, float magnification, bool withContent) const {
    magnification *= transformOf(sources_, element).magnification();
    float inner = 0;
    if (withContent && isA(element, "use")) {
        inner = spreadOf(sources_.target(element), magnification, true);
    } else if (withContent) {
        for (const auto child : element.children())
            inner = std::max(inner, spreadOf(child, magnification, true));
    }
    return inner + magnification * reachOf(sources_.filterOf(element));
}

void Cutter::cut(const Piece& piece, const Transform& camera, const stage::Rect& crop,
                 std::vector<const Drawing*>& parts) {
    const Drawing& whole = measure(piece);
    if (whole.shape.empty()) return;
    const stage::Rect seen = camera(whole.shape.grownBy(whole.spread)) & crop;
    if (seen.empty()) return;

    const auto first = piece.elements.front();
    // An isolating ancestor forbids cutting, since its effect applies to the blended whole and not
    // to its parts one by one.
    const bool divisible = seen.width * seen.height > smallArea &&
                           std::none_of(piece.ancestry.begin(), piece.ancestry.end(), isolates);
    if (divisible && piece.elements.size() > 1) {
        for (const auto element : piece.elements) cut({piece.ancestry, {element}}, camera, crop, parts);
    } else if (divisible && !isolates(first) && (isA(first, "g") || isA(first, "use"))) {
        // Opens a group or use: it joins the ancestry, so its attributes and transform still
        // apply, and its content becomes the new piece. Parts are added in document order, which
        // keeps later elements on top.
        Piece inner{piece.ancestry, {first.begin(), first.end()}};
        inner.ancestry.push_back(first);
        if (isA(first, "use")) inner.elements = {sources_.target(first)};
        cut(inner, camera, crop, parts);
    } else {
        parts.push_back(&whole);
    }
}

}  // namespace pellix::bake
