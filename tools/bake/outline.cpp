/*
 * Takes an exported SVG element apart into a tree of clips and the shots that paint them, and
 * later puts the tree together as a finished symbol. The walk hands a `Place` down by value, so
 * frames, view and ancestry that a branch changes end with that branch, while clips, shots and
 * runs are filled through pointers. Drawings that lie next to each other on the same frames gather
 * in one run and so become one image. Shots must be painted between `outlineOf` and `assemble`,
 * since `assemble` takes its pictures from the runs.
 */
#include "bake/outline.hpp"

#include <algorithm>
#include <limits>
#include <regex>
#include <sstream>

namespace pellix::bake {
namespace {

using stage::FrameRange;
using stage::Point;
using stage::Rect;
using Frames = std::vector<FrameRange>;

// Stands for an open end, as in "3-", until `assemble` cuts the range to the clip's frame count.
constexpr int lastFrame = std::numeric_limits<int>::max();
const Frames allFrames{{1, lastFrame}};
constexpr float viewWidth = 1120;
constexpr float viewHeight = 720;
constexpr float defaultFontSize = 16;

// Compares every pair, so 1-5 and 3-8 share 3-5. An empty result means that there is no common
// frame.
Frames intersection(const Frames& a, const Frames& b) {
    Frames shared;
    for (const auto x : a) {
        for (const auto y : b) {
            const FrameRange both{std::max(x.first, y.first), std::min(x.last, y.last)};
            if (both.first <= both.last) shared.push_back(both);
        }
    }
    return shared;
}

bool isUnpainted(pugi::xml_node element) {
    return hasClass(element, "area") || hasClass(element, "cover") || hasClass(element, "window");
}

bool isMarked(pugi::xml_node element) {
    return element.attribute("data-name") || element.attribute("data-frames") ||
           element.attribute("data-views") || isA(element, "view") || isUnpainted(element);
}

// The first word decides how the list is read: "a b" shows the element in those views, "!a !b" in
// all but those. For view b the second list has a match, and a match that equals `excluding` gives
// false. Outside a view the name is empty, so "a" hides the element and "!a" shows it.
bool belongsIn(pugi::xml_node element, const std::string& view) {
    const auto listed = wordsOf(element.attribute("data-views"));
    if (listed.empty()) return true;
    const bool excluding = listed.front().starts_with('!');
    return std::any_of(listed.begin(), listed.end(),
                       [&](const auto& word) { return word == view || word == '!' + view; }) != excluding;
}

/// Where in the scene the walk stands.
struct Place {
    Ancestry ancestry;
    ClipPlan* clip = nullptr;
    Frames frames = allFrames;
    Shot* view = nullptr;
    std::string viewName;
    bool scenery = false;
    bool still = false;

    Transform camera() const { return view ? view->camera : Transform{}; }
    Rect crop(const Rect& rect) const { return view && view->view ? rect & *view->view : rect; }
};

class Walker {
public:
    Walker(const Sources& sources, Cutter& cutter, Outline& outline)
        : sources_(sources), cutter_(cutter), outline_(outline) {}

    // Fills `clip` from the element. Positions stay in the scene's coordinates here; `assemble`
    // makes them relative.
    void fillClip(pugi::xml_node element, Place place, ClipPlan& clip) {
        const Transform toScene =
            place.camera() * transformOf(sources_, place.ancestry) * transformOf(sources_, element);
        clip.symbol.position = toScene(Point{});
        clip.symbol.plays = hasClass(element, "plays");
        if (place.view) clip.view = place.view->view;
        place.clip = &clip;
        // A clip has its own timeline, so frames given inside it are not narrowed by those around
        // it. Those go on the part that holds the clip.
        place.frames = allFrames;
        place.scenery = false;

        if (isA(element, "text")) {
            fillTextField(element, place);
        } else if (isA(element, "use") && isA(sources_.target(element), "text")) {
            // With the `use` in the ancestry, its transform and attributes reach the text it
            // points to.
            place.ancestry.push_back(element);
            fillTextField(sources_.target(element), place);
        } else {
            addContent(element, place);
        }
    }

private:
    void add(pugi::xml_node element, Place place) {
        if (isA(element, "defs") || !belongsIn(element, place.viewName)) return;
        // Narrows this call's copy of `place`, and so holds for the element and what is inside it.
        if (element.attribute("data-frames") && !narrowFrames(element, place)) return;
        const auto name = element.attribute("data-name");
        // A still view makes no clips, so a named element is painted there as scenery like the
        // rest.
        if (!name || place.still) {
            addContent(element, place);
            return;
        }
        auto clip = std::make_unique<ClipPlan>();
        clip->symbol.name = name.value();
        fillClip(element, place, *clip);
        // Parts are in drawing order. A clip between two drawings also ends the open run, so the
        // second drawing goes into a new one above the clip.
        place.clip->parts.push_back({place.frames, std::move(clip)});
    }

    // An element without marks inside goes whole into a piece. One that holds marks is opened, and
    // its children are walked in turn with the element added to their ancestry.
    void addContent(pugi::xml_node element, Place place) {
        if (isA(element, "view")) {
            addView(element, place);
        } else if (isUnpainted(element)) {
            if (!place.still) addArea(element, place);
        } else if (!holdsMarks(element)) {
            addPiece(element, place);
        } else {
            place.ancestry.push_back(element);
            if (isA(element, "use")) add(sources_.target(element), place);
            for (const auto child : element.children()) add(child, place);
        }
    }

    /// False where the element is on no frame.
    bool narrowFrames(pugi::xml_node element, Place& place) const {
        const Frames own = parseFrames(element);
        // A still view shows frame 1, so "1-3" stays and "2-" is left out.
        if (place.still) return !intersection(own, {{1, 1}}).empty();
        if (place.scenery) sources_.fail(element, "data-frames in a view needs a clip around it");
        stage::Symbol& symbol = place.clip->symbol;
        // An open range counts with its first frame, so "3-" asks for at least 3 frames and "2-5"
        // for 5. The clip grows even if the element turns out to be on no frame.
        for (const auto range : own) {
            symbol.frameCount =
                std::max(symbol.frameCount, range.last == lastFrame ? range.first : range.last);
        }
        if (const auto label = element.attribute("data-label"))
            symbol.labels[label.value()] = own.front().first;
        // Nested elements of one clip narrow each other: "4-9" inside "1-5" leaves 4-5.
        place.frames = intersection(place.frames, own);
        return !place.frames.empty();
    }

    Frames parseFrames(pugi::xml_node element) const {
        static const std::regex pattern(R"(\s*([1-9]\d{0,3})(-([1-9]\d{0,3})?)?\s*)");
        const std::string text = element.attribute("data-frames").value();
        Frames frames;
        // `getline` would pass over an empty last item. The extra comma turns "1," or an empty
        // attribute into an error, so the result has at least one range.
        std::istringstream items(text + ',');
        for (std::string item; std::getline(items, item, ',');) {
            std::smatch match;
            if (!std::regex_match(item, match, pattern))
                sources_.fail(element, "bad frame range '" + text + "'");
            const int first = std::stoi(match[1]);
            // "3" gives 3 to 3, "3-" gives 3 to `lastFrame`, and "3-5" gives 3 to 5. The pattern
            // allows four digits at most, so `stoi` cannot overflow.
            const int openEnd = match[2].matched ? lastFrame : first;
            frames.push_back({first, match[3].matched ? std::stoi(match[3]) : openEnd});
            if (frames.back().last < first) sources_.fail(element, "bad frame range '" + text + "'");
        }
        return frames;
    }

    // Tells whether there are marks inside the element; its own do not count. For a `use` the
    // target counts as inside. Answers are remembered, since each level of the walk asks again
    // about elements that were already searched.
    bool holdsMarks(pugi::xml_node element) {
        if (const auto known = holdsMarks_.find(element); known != holdsMarks_.end()) return known->second;
        const auto marked = [this](pugi::xml_node inner) { return isMarked(inner) || holdsMarks(inner); };
        const bool result = isA(element, "use") ? marked(sources_.target(element))
                                                : std::any_of(element.begin(), element.end(), marked);
        if (result && !isA(element, "g") && !isA(element, "use"))
            sources_.fail(element, "only a group can hold marks");
        return holdsMarks_[element] = result;
    }

    void addView(pugi::xml_node element, Place place) {
        if (place.view) sources_.fail(element, "a view inside a view");
        // Text that does not parse becomes an empty list, which the size check below refuses.
        const auto box = parseNumbers(element.attribute("viewBox").value()).value_or(std::vector<double>{});
        if (box.size() != 4 || box[2] <= 0 || box[3] <= 0) sources_.fail(element, "bad viewBox");
        const Rect size{0, 0, element.attribute("width").as_float(viewWidth),
                        element.attribute("height").as_float(viewHeight)};
        const Transform around = transformOf(sources_, place.ancestry);

        // `Place` and the parts keep pointers to shots and runs. Both are in deques, where adding
        // at the end leaves the existing elements where they are.
        Shot& shot = outline_.shots.emplace_back();
        shot.view = around(size);
        // Maps the view box onto the view's rectangle. With a viewBox of "100 50 560 360" and the
        // default size the scale is 2: the point (100, 50) goes to (0, 0), and (380, 230) to (560,
        // 360), the middle. `around` then places that in the scene.
        shot.camera = around * Transform::scale(size.width / box[2], size.height / box[3]) *
                      Transform::shift(-box[0], -box[1]);
        // The camera already includes these transforms; keeping the ancestry would apply them
        // twice.
        place.ancestry.clear();
        place.view = &shot;
        place.viewName = element.attribute("id").value();
        place.scenery = true;
        place.still = hasClass(element, "still");
        if (!place.still) {
            stage::Symbol& symbol = place.clip->symbol;
            // Each view that is not still gets a frame of its own, labelled with its id: the first
            // is frame 1, the next frame 2. A still view takes no new frame and stays on the
            // frames of its surroundings.
            symbol.frameCount = static_cast<int>(symbol.labels.size()) + 1;
            if (!symbol.labels.emplace(place.viewName, symbol.frameCount).second) {
                sources_.fail(element, "a second view '" + place.viewName + "'");
            }
            place.frames = {{symbol.frameCount, symbol.frameCount}};
        }
        // Added before the walk goes into the view, so that the background lies beneath the view's
        // clips.
        place.clip->parts.push_back({place.frames, &shot.background});
        add(sources_.target(element), place);
    }

    void addArea(pugi::xml_node element, const Place& place) {
        if (place.scenery) sources_.fail(element, "an area in a view needs a name or a clip around it");
        const Rect shape = cutter_.measure({place.ancestry, {element}}).shape;
        if (shape.empty()) sources_.fail(element, "an area without extent");
        const Rect area = place.crop(place.camera()(shape));
        if (hasClass(element, "window")) {
            // A window is a property of the clip and no part of it, so it ignores frames, and a
            // later one replaces it.
            place.clip->symbol.window = area;
        } else if (!area.empty()) {
            // One cover marks the whole clip. An area that the view crops away entirely is dropped
            // without an error, unlike one that has no extent to begin with.
            place.clip->symbol.cover |= hasClass(element, "cover");
            place.clip->parts.push_back({place.frames, stage::Area{area}});
        }
    }

    void addPiece(pugi::xml_node element, const Place& place) {
        auto& pieces = runFor(place).pieces;
        // Neighbours under the same ancestors share a piece.
        if (pieces.empty() || pieces.back().ancestry != place.ancestry)
            pieces.push_back({place.ancestry, {}});
        pieces.back().elements.push_back(element);
    }

    /// The run that is open at this place, or a new one.
    Run& runFor(const Place& place) {
        // Scenery joins the last run if that is scenery too. After a clip's run it starts another,
        // which keeps the order from bottom to top that painting relies on. It gets no part, since
        // it ends up in the background.
        if (place.scenery) {
            auto& runs = place.view->runs;
            return !runs.empty() && runs.back().scenery ? runs.back()
                                                        : runs.emplace_back(Run{.scenery = true});
        }
        auto& parts = place.clip->parts;
        if (!parts.empty() && parts.back().frames == place.frames) {
            auto* const* open = std::get_if<Run*>(&parts.back().content);
            // A view's background is also a `Run*` part, but its pieces stay empty. This check
            // keeps drawings from being added to it.
            if (open && !(*open)->pieces.empty()) return **open;
        }
        // In a view the run joins that view's shot and camera. Elsewhere it gets a shot to itself
        // with the default camera.
        Run& run = (place.view ? *place.view : outline_.shots.emplace_back()).runs.emplace_back();
        parts.push_back({place.frames, &run});
        return run;
    }

    void fillTextField(pugi::xml_node text, Place place) const {
        place.ancestry.push_back(text);
        const auto inherited = [&](const char* name) {
            pugi::xml_attribute nearest;
            // The ancestry goes from the outermost element to the text itself, so the last match
            // is the nearest.
            for (const auto element : place.ancestry) {
                if (element.attribute(name)) nearest = element.attribute(name);
            }
            return nearest;
        };
        const Transform toScene = place.camera() * transformOf(sources_, place.ancestry);
        stage::TextStyle style{.size = inherited("font-size").as_float(defaultFontSize) *
                                       toScene.magnification()};

        std::string fill = inherited("fill").as_string("#000");
        if (!std::regex_match(fill, std::regex("#([[:xdigit:]]{3}){1,2}"))) {
            sources_.fail(text, "a text field's fill must be #rrggbb");
        }
        // Doubles each digit of the short form: "#1af" becomes "#11aaff".
        if (fill.size() == 4) fill = {'#', fill[1], fill[1], fill[2], fill[2], fill[3], fill[3]};
        style.colour = static_cast<std::uint32_t>(std::stoul(fill.substr(1), nullptr, 16));

        const std::string_view anchor = inherited("text-anchor").value();
        if (anchor == "middle") style.align = stage::Align::centre;
        if (anchor == "end") style.align = stage::Align::right;

        stage::Symbol& symbol = place.clip->symbol;
        // Replaces the position from `fillClip` with the text's own x and y, which count as 0
        // where missing.
        symbol.position = toScene(Point{text.attribute("x").as_float(), text.attribute("y").as_float()});
        symbol.textStyle = style;
        symbol.text = text.child_value();
    }

    const Sources& sources_;
    Cutter& cutter_;
    Outline& outline_;
    std::map<pugi::xml_node, bool> holdsMarks_;
};

// Concerns clips in a view: a text field is out if its position is, another clip if cropping and
// painting left it no layers. Clips outside a view are kept even when empty.
bool isOffCamera(const ClipPlan& plan, const stage::Symbol& symbol) {
    if (!plan.view) return false;
    return symbol.textStyle ? !plan.view->contains(plan.symbol.position) : symbol.layers.empty();
}

// Turns scene coordinates into ones relative to each clip. A clip at (300, 200) whose parent is at
// (100, 50) gets the position (200, 150), and a picture in it at x 310 moves to x 10.
stage::Symbol assemble(const ClipPlan& plan, Point parentOrigin) {
    stage::Symbol symbol = plan.symbol;
    const Point origin = plan.symbol.position;
    const Point inward = Point{} - origin;
    symbol.position = origin - parentOrigin;
    if (symbol.window) symbol.window = symbol.window->movedBy(inward);

    for (const auto& part : plan.parts) {
        stage::Layer layer;
        // In a clip of 5 frames "3-" becomes 3-5. A part on all frames leaves the list empty.
        if (part.frames != allFrames) layer.frames = intersection(part.frames, {{1, symbol.frameCount}});
        if (const auto* run = std::get_if<Run*>(&part.content)) {
            const auto& picture = (*run)->picture;
            // The run had no visible ink, so it needs no layer.
            if (!picture) continue;
            layer.content =
                stage::Picture{picture->image, picture->place.movedBy(inward), picture->body.movedBy(inward)};
        } else if (const auto* area = std::get_if<stage::Area>(&part.content)) {
            layer.content = stage::Area{area->place.movedBy(inward)};
        } else {
            const ClipPlan& inner = *std::get<std::unique_ptr<ClipPlan>>(part.content);
            auto child = std::make_shared<const stage::Symbol>(assemble(inner, origin));
            if (isOffCamera(inner, *child)) continue;
            layer.content = std::move(child);
        }
        symbol.layers.push_back(std::move(layer));
    }
    return symbol;
}

}  // namespace

// The parts point into `shots`, so the outline must stay alive until `assemble` is done with it.
// Moving it is fine, as a moved deque hands over its elements in place.
Outline outlineOf(const Sources& sources, Cutter& cutter, pugi::xml_node scene) {
    Outline outline;
    outline.root.symbol.name = scene.attribute("data-export").value();
    Walker(sources, cutter, outline).fillClip(scene, {}, outline.root);
    return outline;
}

stage::Symbol assemble(const Outline& outline) {
    return assemble(outline.root, {});
}

}  // namespace pellix::bake
