#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "stage/geometry.hpp"

namespace pellix::stage {

/// An encoded image. The stage only hands it on; whoever draws it reads and decodes it.
struct Image {
    std::string name;
    std::function<std::string()> read;
};

struct Picture {
    std::shared_ptr<const Image> image;
    Rect place;  ///< Where the image is drawn.
    Rect body;   ///< What a finger aims at: the thing itself, without its shadow.
};

/// An unseen rectangle. A clip that has any takes its taps there instead of on its pictures.
struct Area {
    Rect place;
};

enum class Align { left, centre, right };

/// A line of live text. Its baseline passes through the clip's origin.
struct TextStyle {
    float size = 0;
    std::uint32_t colour = 0;  ///< 0xRRGGBB
    Align align = Align::left;

    bool operator==(const TextStyle&) const = default;
};

/// Frames are numbered from 1; both ends belong to the range.
struct FrameRange {
    int first = 1;
    int last = 1;

    bool contains(int frame) const { return first <= frame && frame <= last; }
    bool operator==(const FrameRange&) const = default;
};

struct Symbol;

struct Layer {
    std::variant<Picture, Area, std::shared_ptr<const Symbol>> content;
    std::vector<FrameRange> frames;  ///< Empty for a layer that is on every frame.

    bool isOn(int frame) const {
        return frames.empty() ||
               std::any_of(frames.begin(), frames.end(), [&](auto range) { return range.contains(frame); });
    }
};

/// A clip as it was drawn: the unchanging pattern from which any number of clips are made.
struct Symbol {
    std::string name;
    Point position;
    int frameCount = 1;
    std::map<std::string, int, std::less<>> labels;
    std::vector<Layer> layers;   ///< Bottom first.
    bool plays = false;          ///< Loops by itself.
    bool cover = false;          ///< Swallows the taps that would reach what lies under it.
    std::optional<Rect> window;  ///< Nothing of the clip is seen or tapped outside it.
    std::optional<TextStyle> textStyle;
    std::string text;
};

/// The clips drawn directly in a symbol, on whichever frames; none for a null one.
inline std::vector<std::shared_ptr<const Symbol>> childrenOf(const std::shared_ptr<const Symbol>& symbol) {
    std::vector<std::shared_ptr<const Symbol>> children;
    if (!symbol) return children;
    for (const Layer& layer : symbol->layers) {
        if (const auto* child = std::get_if<std::shared_ptr<const Symbol>>(&layer.content)) {
            children.push_back(*child);
        }
    }
    return children;
}

/// Where symbols come from.
class Library {
public:
    virtual ~Library() = default;

    /// Null where there is none of that name.
    virtual std::shared_ptr<const Symbol> symbol(std::string_view name) const = 0;
};

}  // namespace pellix::stage
