/*
 * Reads a folder of SVG drawings, and a kit of shared ones if given, and joins them through one
 * table of ids. The constructor loads and indexes every file first, then checks each element and
 * rewrites its references, and last looks for cycles. Later calls build on that: they look ids up
 * without asking whether they exist, and follow references without fear of going round forever. A
 * fault in a drawing is thrown as a `DrawingError` that gives the file and line where they can be
 * found.
 */
#include "bake/sources.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <sstream>

namespace pellix::bake {
namespace {

namespace fs = std::filesystem;

/// The kit's ids are kept apart from a folder's by a prefix, so that neither can disturb the other.
const std::string kitPrefix = "kit.";

/// Anything else the renderer drops without a word, or cannot draw one part at a time.
constexpr auto knownElements = std::to_array<std::string_view>({"svg",
                                                                "defs",
                                                                "g",
                                                                "use",
                                                                "view",
                                                                "title",
                                                                "desc",
                                                                "path",
                                                                "rect",
                                                                "circle",
                                                                "ellipse",
                                                                "line",
                                                                "polyline",
                                                                "polygon",
                                                                "text",
                                                                "tspan",
                                                                "linearGradient",
                                                                "radialGradient",
                                                                "stop",
                                                                "pattern",
                                                                "clipPath",
                                                                "mask",
                                                                "marker",
                                                                "filter",
                                                                "feBlend",
                                                                "feColorMatrix",
                                                                "feComponentTransfer",
                                                                "feFuncA",
                                                                "feFuncR",
                                                                "feFuncG",
                                                                "feFuncB",
                                                                "feComposite",
                                                                "feDiffuseLighting",
                                                                "feSpecularLighting",
                                                                "feDistantLight",
                                                                "fePointLight",
                                                                "feDisplacementMap",
                                                                "feFlood",
                                                                "feGaussianBlur",
                                                                "feMerge",
                                                                "feMergeNode",
                                                                "feMorphology",
                                                                "feOffset",
                                                                "feTurbulence"});

// Offsets and not views, so that `resolve` can apply them to its own copy of the value.
struct Span {
    std::size_t start;
    std::size_t length;
};

/// Where an attribute's value names ids.
std::vector<Span> referencesIn(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    // Covers `xlink:href` as well. For `#lamp` the span starts at 1 and is 4 long.
    if (std::string_view(attribute.name()).ends_with("href")) {
        const std::size_t start = value.starts_with('#') ? 1 : 0;
        return {{start, value.size() - start}};
    }
    constexpr std::string_view opening = "url(#";
    std::vector<Span> spans;
    // One value may hold several references: `url(#a) url(#b)` gives spans of length 1 at 5 and
    // 13. Where the bracket is never closed, the span runs to the end of the value.
    for (auto at = value.find(opening); at != std::string_view::npos; at = value.find(opening, at)) {
        at += opening.size();
        spans.push_back({at, std::min(value.find(')', at), value.size()) - at});
    }
    return spans;
}

std::vector<std::string> idsNamedBy(pugi::xml_node element) {
    std::vector<std::string> ids;
    for (const auto attribute : element.attributes()) {
        for (const Span span : referencesIn(attribute))
            ids.emplace_back(attribute.value() + span.start, span.length);
    }
    return ids;
}

// Visits parents before their children. The document node, text and comments are not passed to
// `visit`.
template <class Visit>
void forEachElement(pugi::xml_node node, const Visit& visit) {
    if (node.type() == pugi::node_element) visit(node);
    for (const auto child : node.children()) forEachElement(child, visit);
}

}  // namespace

std::vector<std::string> wordsOf(pugi::xml_attribute attribute) {
    if (!attribute) return {};
    std::istringstream words(attribute.value());
    return {std::istream_iterator<std::string>(words), {}};
}

bool hasClass(pugi::xml_node element, std::string_view name) {
    const auto classes = wordsOf(element.attribute("class"));
    return std::find(classes.begin(), classes.end(), name) != classes.end();
}

bool isA(pugi::xml_node element, std::string_view tag) {
    return element.name() == tag;
}

std::string readFile(const fs::path& path) {
    const std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

Sources::Sources(const fs::path& folder, const fs::path& kit) {
    // Both folders are loaded before anything is checked, since a drawing may refer to ids and
    // views of a file that comes later.
    if (!kit.empty()) load(kit, true);
    load(folder, false);
    for (File& file : files_) {
        forEachElement(file.document, [&](pugi::xml_node element) {
            check(element);
            resolve(element, file.inKit);
        });
    }
    std::set<pugi::xml_node> open;
    std::set<pugi::xml_node> sound;
    // Has to follow `resolve`, because it looks up each id as it now stands in the attributes. The
    // walk starts from the exported elements, so a cycle that none of them reaches goes unnoticed.
    for (const auto scene : exports_) refuseCycles(scene, open, sound);
}

void Sources::load(const fs::path& folder, bool inKit) {
    // The set sorts the paths, so files are taken in the same order however the system lists them.
    // `text` and the choice of which duplicate id gets reported depend on that order.
    const std::set<fs::path> paths{fs::directory_iterator(folder), fs::directory_iterator()};
    for (const fs::path& path : paths) {
        if (path.extension() != ".svg") continue;
        File& file = files_.emplace_back();
        file.path = path;
        file.text = readFile(path);
        file.inKit = inKit;
        // The parser works on its own copy, and `file.text` stays as read, so that `File::fail`
        // can count lines in it.
        const auto parsed = file.document.load_buffer(file.text.data(), file.text.size());
        if (!parsed) file.fail(parsed.offset, parsed.description());
        forEachElement(file.document, [&](pugi::xml_node element) { index(element, inKit); });
    }
}

void Sources::index(pugi::xml_node element, bool inKit) {
    // Exports of the kit are passed over; its elements are there to be referred to.
    if (element.attribute("data-export") && !inKit) exports_.push_back(element);
    // An editor is kept from showing all frames at once by hiding some; the game decides for itself.
    if (element.attribute("data-frames")) element.remove_attribute("display");

    auto id = element.attribute("id");
    if (!id) return;
    // Views go into a set of their own, without a prefix. Several files may therefore declare the
    // same view, and a reference cannot lead to one.
    if (isA(element, "view")) {
        views_.insert(id.value());
        return;
    }
    const std::string name = id.value();
    // Changes the document too, so that the id written out with a definition matches the
    // references to it. `name` was copied before, and keeps the id as the author of the file knows
    // it for the message.
    if (inKit) id = (kitPrefix + name).c_str();
    if (!ids_.emplace(id.value(), element).second) fail(element, "the id '" + name + "' is taken");
}

// Makes each reference name a key of `ids_`. A folder's own id wins over the kit's, while the kit
// sees its own ids alone and so cannot be diverted by a folder. This may run just once per
// element: a second pass over the kit would look for its prefix twice over.
void Sources::resolve(pugi::xml_node element, bool inKit) {
    for (auto attribute : element.attributes()) {
        const auto spans = referencesIn(attribute);
        if (spans.empty()) continue;
        std::string value = attribute.value();
        // Goes from back to front, because each insertion moves what follows it. With both ids
        // from the kit, `url(#a) url(#b)` first gets its prefix at 13 and then at 5, and becomes
        // `url(#kit.a) url(#kit.b)`.
        for (auto span = spans.rbegin(); span != spans.rend(); ++span) {
            const std::string id = value.substr(span->start, span->length);
            if (!inKit && ids_.contains(id)) continue;
            if (!ids_.contains(kitPrefix + id)) fail(element, "nothing has the id '" + id + "'");
            value.insert(span->start, kitPrefix);
        }
        // The loop variable is a handle, so this writes to the document itself.
        attribute = value.c_str();
    }
}

void Sources::check(pugi::xml_node element) const {
    if (std::find(knownElements.begin(), knownElements.end(), element.name()) == knownElements.end()) {
        fail(element, "<" + std::string(element.name()) + "> cannot be baked");
    }
    if ((isA(element, "use") || isA(element, "view")) && !element.attribute("href")) fail(element, "no href");
    std::set<std::string_view> seen;
    for (const auto attribute : element.attributes()) {
        const std::string name = attribute.name();
        // The parser accepts a repeated attribute, so it has to be caught here. The views in
        // `seen` point to names that the document owns.
        if (!seen.insert(attribute.name()).second) fail(element, "'" + name + "' is given twice");
        // Joining name and value catches the mode both as an attribute of its own and inside a
        // `style`.
        if ((name + attribute.value()).find("mix-blend-mode") != std::string::npos) {
            fail(element, "blend modes cannot be baked");
        }
    }
    for (std::string view : wordsOf(element.attribute("data-views"))) {
        // A leading `!` is not part of the name, so `!night` is looked up as `night`.
        if (view.starts_with('!')) view.erase(0, 1);
        if (!views_.contains(view)) fail(element, "there is no view '" + view + "'");
    }
}

// Walks depth first through references and children alike. `open` holds the path from the scene to
// here, so meeting one of its elements again means a cycle: a group `a` that holds a use of `a` is
// refused on the second visit. `sound` holds what has been walked to the end, which spares shared
// elements a new walk for each reference to them.
void Sources::refuseCycles(pugi::xml_node element, std::set<pugi::xml_node>& open,
                           std::set<pugi::xml_node>& sound) const {
    if (sound.contains(element)) return;
    if (!open.insert(element).second) fail(element, "the drawing contains itself");
    for (const auto& id : idsNamedBy(element)) refuseCycles(ids_.at(id), open, sound);
    for (const auto child : element.children()) refuseCycles(child, open, sound);
    open.erase(element);
    sound.insert(element);
}

// The files as they were read, without the prefixes and other changes made to the documents.
std::string Sources::text() const {
    std::string all;
    for (const File& file : files_) all += file.text;
    return all;
}

pugi::xml_node Sources::target(pugi::xml_node reference) const {
    // Steps over the `#`. The reference must have an `href`, which `check` ensures for uses and
    // views.
    return ids_.at(reference.attribute("href").value() + 1);
}

void Sources::collectReferences(pugi::xml_node element, std::map<std::string, pugi::xml_node>& found) const {
    forEachElement(element, [&](pugi::xml_node inner) {
        for (const auto& id : idsNamedBy(inner)) {
            // The id is entered before its element is searched, so each definition is walked once,
            // however many elements share it.
            if (found.emplace(id, ids_.at(id)).second) collectReferences(ids_.at(id), found);
        }
    });
}

// Gives a null node where the element names no filter; `reachOf` takes that as a reach of 0.
pugi::xml_node Sources::filterOf(pugi::xml_node element) const {
    for (const auto& id : idsNamedBy(element)) {
        if (isA(ids_.at(id), "filter")) return ids_.at(id);
    }
    return {};
}

void Sources::fail(pugi::xml_node at, const std::string& why) const {
    for (const File& file : files_) {
        // The root tells which file a node belongs to. A node that belongs to none of them is
        // reported without a place.
        if (file.document == at.root()) file.fail(at.offset_debug(), why);
    }
    throw DrawingError(why);
}

void Sources::File::fail(std::ptrdiff_t offset, const std::string& why) const {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text));
    throw DrawingError(path.string() + ':' + std::to_string(1 + std::count(text.begin(), end, '\n')) + ": " +
                       why);
}

}  // namespace pellix::bake
