#include "bake/painter.hpp"

#include "bake/raster.hpp"

namespace pellix::bake {
namespace {

using Json = nlohmann::json;
using stage::Rect;

constexpr Rect everywhere{-20'000, -20'000, 40'000, 40'000};
constexpr std::uint8_t faintestInk = 2;
/// Shadows and haloes are mostly fainter than this; the thing itself is not.
constexpr std::uint8_t solidInk = 140;
/// Room for antialiasing, and for glyphs that overhang their measure.
constexpr float slack = 2;

/// A run as far as the camera sees it.
struct Exposure {
    Run* run;
    std::vector<const Drawing*> parts;
};

Json toJson(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

Rect toRect(const Json& json) {
    return {json[0], json[1], json[2], json[3]};
}

class Painter {
public:
    Painter(const Shot& shot, const Cache& cache) : shot_(shot), cache_(cache) {}

    Rect crop() const { return shot_.view.value_or(everywhere); }

    /// One picture or null for each exposure, and last the view's background.
    ///
    /// Scenery that lies over a clip is laid on that clip's own ink as well as on the background. That comes
    /// to the same picture as stacking them all, and lets a view be one opaque image under a few small ones.
    Json pictures(const std::vector<Exposure>& exposures) const {
        Json result(exposures.size() + 1, nullptr);
        std::optional<Raster> scenery;
        if (shot_.view) scenery.emplace(*shot_.view);
        for (std::size_t i = exposures.size(); i-- > 0;) {
            Raster raster = draw(exposures[i].parts);
            if (scenery && exposures[i].run->scenery) {
                scenery->blend(raster, CAIRO_OPERATOR_DEST_OVER);
                continue;
            }
            if (scenery) raster.blend(*scenery, CAIRO_OPERATOR_ATOP);
            result[i] = keep(raster);
        }
        if (scenery) {
            scenery->makeOpaque();
            result.back() = keep(*scenery);
        }
        return result;
    }

private:
    Rect reachOf(const Drawing& part) const {
        return shot_.camera(part.shape.grownBy(part.spread)).grownBy(slack);
    }

    Raster draw(const std::vector<const Drawing*>& parts) const {
        Rect whole;
        for (const Drawing* part : parts) whole = whole | reachOf(*part);
        Raster raster(whole & crop());
        for (const Drawing* part : parts) {
            // A blur at the edge of the view needs what lies just beyond it.
            Raster canvas(reachOf(*part) & crop().grownBy(part->spread * shot_.camera.magnification()));
            canvas.drawSvg(part->svg, shot_.camera);
            raster.blend(canvas, CAIRO_OPERATOR_OVER);
        }
        return raster;
    }

    Json keep(const Raster& raster) const {
        const Rect ink = raster.extent(faintestInk);
        if (ink.empty()) return nullptr;
        const Rect solid = raster.extent(solidInk);
        constexpr float roundingError = 0.01F;
        Raster cropped(ink.grownBy(-roundingError));
        cropped.blend(raster, CAIRO_OPERATOR_OVER);
        return {{"image", cache_.keepImage(cropped.webp())},
                {"place", toJson(cropped.place())},
                {"body", toJson(solid.empty() ? ink : solid)}};
    }

    const Shot& shot_;
    const Cache& cache_;
};

void develop(Run& run, const Json& picture) {
    if (picture.is_null()) return;
    run.picture = stage::Picture{std::make_shared<stage::Image>(stage::Image{.name = picture["image"]}),
                                 toRect(picture["place"]), toRect(picture["body"])};
}

}  // namespace

void paint(Shot& shot, Cutter& cutter, const Cache& cache) {
    const Painter painter(shot, cache);
    std::vector<Exposure> exposures;
    std::string inputs = shot.camera.svg() + toJson(painter.crop()).dump();
    for (Run& run : shot.runs) {
        Exposure exposure{&run, {}};
        for (const Piece& piece : run.pieces) cutter.cut(piece, shot.camera, painter.crop(), exposure.parts);
        if (exposure.parts.empty()) continue;
        inputs += run.scenery ? "scenery" : "clip";
        for (const Drawing* part : exposure.parts) inputs += part->svg;
        exposures.push_back(std::move(exposure));
    }

    Json pictures = cache.recall(inputs).value_or(nullptr);
    if (pictures.is_null()) {
        pictures = painter.pictures(exposures);
        cache.note(inputs, pictures);
    }
    for (std::size_t i = 0; i < exposures.size(); ++i) develop(*exposures[i].run, pictures[i]);
    develop(shot.background, pictures.back());
}

}  // namespace pellix::bake
