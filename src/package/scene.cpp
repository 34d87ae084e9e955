/*
 * Turns the JSON of a scene into a tree of symbols and back. `readSymbol` and `readLayer` call
 * each other for clips within clips, as `writeSymbol` and `writeLayer` do on the way out, and the
 * two directions must agree on keys and defaults. Numbers pass through a range check as they are
 * read, and both JSON errors and values out of range reach the caller of `parseScene` as an
 * `Error` that names the entry.
 */
#include "package/scene.hpp"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "package/package.hpp"

namespace pellix::package {
namespace {

using Json = nlohmann::json;
using namespace stage;

// A clip within a clip takes three levels (layer list, layer, symbol), so this allows about thirty
// of them and bounds the recursion of the readers.
constexpr int deepestJson = 96;
constexpr int mostFrames = 10'000;
constexpr double farthest = 100'000;
constexpr double largestText = 400;
constexpr std::uint32_t white = 0xFFFFFF;
// In the order of `Align`, since the position of a name is cast to the enumerator and back.
constexpr std::array<std::string_view, 3> alignNames{"left", "centre", "right"};

// Thrown where the entry's name is not at hand; `parseScene` turns it into an `Error` that has it.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double number(const Json& json, double least, double most) {
    // Throws the JSON library's own exception for anything that is not a number.
    const auto value = json.get<double>();
    if (value < least || value > most) throw Malformed("the number " + json.dump() + " is out of range");
    return value;
}

float coordinate(const Json& json) {
    return static_cast<float>(number(json, -farthest, farthest));
}

int frameNumber(const Json& json, int frameCount) {
    // A fraction is cut off after the check, so 2.7 gives frame 2.
    return static_cast<int>(number(json, 1, frameCount));
}

Rect readRect(const Json& json) {
    return {coordinate(json.at(0)), coordinate(json.at(1)), coordinate(json.at(2)), coordinate(json.at(3))};
}

TextStyle readTextStyle(const Json& json) {
    const auto* align = std::find(alignNames.begin(), alignNames.end(), json.at("align").get<std::string>());
    if (align == alignNames.end()) throw Malformed("unknown alignment");
    return {static_cast<float>(number(json.at("size"), 1, largestText)),
            static_cast<std::uint32_t>(number(json.at("colour"), 0, white)),
            static_cast<Align>(align - alignNames.begin())};
}

std::shared_ptr<const Symbol> readSymbol(const Json& json, const ImageFinder& findImage);

// A layer holds one kind of content: `clip` is looked for first, then `area`, and without either
// the three picture keys are required.
Layer readLayer(const Json& json, int frameCount, const ImageFinder& findImage) {
    Layer layer;
    if (json.contains("clip")) {
        layer.content = readSymbol(json["clip"], findImage);
    } else if (json.contains("area")) {
        layer.content = Area{readRect(json["area"])};
    } else {
        layer.content = Picture{findImage(json.at("image").get<std::string>()), readRect(json.at("place")),
                                readRect(json.at("body"))};
    }
    // Without `on` the list stays empty, and `writeLayer` leaves the key out again.
    for (const Json& range : json.value("on", Json::array())) {
        layer.frames.push_back({frameNumber(range.at(0), frameCount), frameNumber(range.at(1), frameCount)});
    }
    return layer;
}

std::shared_ptr<const Symbol> readSymbol(const Json& json, const ImageFinder& findImage) {
    auto symbol = std::make_shared<Symbol>();
    symbol->name = json.at("name").get<std::string>();
    symbol->position = {coordinate(json.at("at").at(0)), coordinate(json.at("at").at(1))};
    // Must be set before the labels and layers are read, as their frame numbers are checked
    // against it.
    symbol->frameCount = frameNumber(json.value("frames", Json(1)), mostFrames);
    symbol->plays = json.value("plays", false);
    symbol->cover = json.value("cover", false);
    if (json.contains("window")) symbol->window = readRect(json["window"]);
    if (json.contains("text")) {
        symbol->textStyle = readTextStyle(json["text"]);
        symbol->text = json["text"].at("value").get<std::string>();
    }
    if (json.contains("labels")) {
        for (const auto& [label, frame] : json["labels"].items()) {
            symbol->labels[label] = frameNumber(frame, symbol->frameCount);
        }
    }
    for (const Json& layer : json.at("layers")) {
        symbol->layers.push_back(readLayer(layer, symbol->frameCount, findImage));
    }
    return symbol;
}

/// A hundredth of a stage unit is finer than any screen, and short to write.
double rounded(float value) {
    constexpr double steps = 100;
    // 12.3456 becomes 12.35. Rounding as a double also drops the stray digits of a widened float,
    // so that 0.1F is written as 0.1.
    return std::round(value * steps) / steps;
}

Json writeRect(const Rect& rect) {
    return {rounded(rect.x), rounded(rect.y), rounded(rect.width), rounded(rect.height)};
}

Json writeSymbol(const Symbol& symbol);

Json writeLayer(const Layer& layer) {
    Json json;
    if (const auto* picture = std::get_if<Picture>(&layer.content)) {
        json = {{"image", picture->image->name},
                {"place", writeRect(picture->place)},
                {"body", writeRect(picture->body)}};
    } else if (const auto* area = std::get_if<Area>(&layer.content)) {
        json["area"] = writeRect(area->place);
    } else {
        json["clip"] = writeSymbol(*std::get<std::shared_ptr<const Symbol>>(layer.content));
    }
    // The key comes into being with the first range, as an array of pairs.
    for (const FrameRange& range : layer.frames) json["on"].push_back({range.first, range.last});
    return json;
}

Json writeSymbol(const Symbol& symbol) {
    // `readSymbol` insists on these three keys, so they are written in any case, `layers` even
    // when empty.
    Json json{{"name", symbol.name},
              {"at", {rounded(symbol.position.x), rounded(symbol.position.y)}},
              {"layers", Json::array()}};
    // From here on, what the reader would assume by default is left out, such as a single frame.
    if (symbol.frameCount > 1) json["frames"] = symbol.frameCount;
    if (!symbol.labels.empty()) json["labels"] = symbol.labels;
    if (symbol.plays) json["plays"] = true;
    if (symbol.cover) json["cover"] = true;
    if (symbol.window) json["window"] = writeRect(*symbol.window);
    if (const auto& style = symbol.textStyle) {
        json["text"] = {{"value", symbol.text},
                        {"size", rounded(style->size)},
                        {"colour", style->colour},
                        {"align", alignNames.at(static_cast<std::size_t>(style->align))}};
    }
    for (const Layer& layer : symbol.layers) json["layers"].push_back(writeLayer(layer));
    return json;
}

}  // namespace

std::string sceneEntry(std::string_view name) {
    return "scenes/" + std::string(name) + ".json";
}

std::shared_ptr<const Symbol> parseScene(std::string_view json, const std::string& entry,
                                         const ImageFinder& findImage) {
    // Runs during parsing, so a text nested too deeply is refused before `readSymbol` recurses
    // into it.
    const auto refuseDeepNesting = [](int depth, Json::parse_event_t /*event*/, Json& /*parsed*/) {
        if (depth > deepestJson) throw Malformed("nested too deeply");
        return true;
    };
    try {
        // An `Error` from `findImage`, such as for a missing image, is neither of the types caught
        // below and passes through unchanged.
        return readSymbol(Json::parse(json, refuseDeepNesting), findImage);
    } catch (const Json::exception& error) {
        throw Error("the package's " + entry + " is malformed: " + error.what());
    } catch (const Malformed& error) {
        throw Error("the package's " + entry + " is malformed: " + error.what());
    }
}

std::string describeScene(const Symbol& scene) {
    return writeSymbol(scene).dump();
}

}  // namespace pellix::package
