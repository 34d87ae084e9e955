#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "bake/transform.hpp"
#include "stage/geometry.hpp"

namespace pellix::bake {

/// Images are baked this much finer than the stage.
inline constexpr float pixelsPerUnit = 1.5F;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Surface makeSurface(int width, int height);
Pen makePen(const Surface& surface);
Surface decodeWebp(const std::string& bytes);

/// The extent of the inside of an SVG document, leaving filters aside. Throws where it cannot be read.
stage::Rect measureSvg(const std::string& svg);

/// The pixels of one rectangle of the stage, transparent at first.
class Raster {
public:
    /// Covers at least `place`, with edges that fall on whole pixels and on whole stage units alike.
    explicit Raster(const stage::Rect& place);

    const stage::Rect& place() const { return place_; }

    void drawSvg(const std::string& svg, const Transform& camera);
    void blend(const Raster& other, cairo_operator_t how);
    void makeOpaque();

    /// The rectangle around the pixels that are at least that opaque.
    stage::Rect extent(std::uint8_t opacity) const;
    std::string webp() const;

private:
    std::span<const std::uint32_t> pixels() const;

    stage::Rect place_;
    int width_;
    int height_;
    Surface surface_;
};

}  // namespace pellix::bake
